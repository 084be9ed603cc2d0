#pragma once

#include "platform/documents/MainFrame.h"

#include <functional>

namespace platform {
class ComboBox;
class DocTemplate;
} // namespace platform

namespace shell {

class CDKPApp;

// The main window: toolbar with the chart-type (6) and wheeling-method (9) combo boxes, status
// bar, the view commands, and the rules that disable the lottery commands while no document is
// active. Its window class is "DKP", which a second copy looks for.
class CMainFrame : public platform::MainFrame {
public:
    using IsViewKind = std::function<bool(const platform::View*)>;

    explicit CMainFrame(CDKPApp& application);

    int onCreate() override;
    // Shuts the table engine down.
    void onDestroy() override;

    // Shows the active document's view of the kind, creating its window on first use.
    void SwitchToView(platform::DocTemplate* docTemplate, const IsViewKind& isViewKind);

    // Null before onCreate.
    platform::ComboBox* chartCombo() const { return m_chartCombo; }
    platform::ComboBox* wheelCombo() const { return m_wheelCombo; }

private:
    void addCommands();

    CDKPApp& m_application;
    platform::ComboBox* m_chartCombo = nullptr;
    platform::ComboBox* m_wheelCombo = nullptr;
};

} // namespace shell
