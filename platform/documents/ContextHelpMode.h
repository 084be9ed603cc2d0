#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace platform {

// Shift+F1: the cursor turns into a question mark until the next command, click or Escape.
// A command chosen meanwhile (a menu item, a toolbar button) shows its help instead of running;
// a click on a window shows that window's help; Escape ends it with nothing shown.
class ContextHelpMode : public QObject {
public:
    // onClick gets the widget clicked.
    explicit ContextHelpMode(std::function<void(QWidget*)> onClick);
    ~ContextHelpMode() override;

    bool active() const { return m_active; }
    void begin();
    void end();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget*)> m_onClick;
    bool m_active = false;
};

} // namespace platform
