#pragma once

#include <QWidget>

namespace platform {

class View;

// The window of a view: hands its size and paint events to the view.
class ViewWidget : public QWidget {
public:
    explicit ViewWidget(View& view);

    // The view is going away; events stop reaching it.
    void detach() { m_view = nullptr; }
    // What its controls want, where they are: a view has no layout to say so.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    View* m_view;
};

} // namespace platform
