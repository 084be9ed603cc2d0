#pragma once

#include "platform/controls/ControlSet.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/documents/View.h"
#include "platform/printing/DrawingContext.h"

#include <memory>

namespace platform {

class DataExchange;

// A view whose page is a dialog template: its controls fill the view, and its fields move to
// and from members through data exchange.
class FormView : public View {
public:
    explicit FormView(const platform::DialogTemplate& page);
    ~FormView() override;

    // Runs updateData(false), which calls doDataExchange, and then onUpdate(nullptr, 0,
    // nullptr): views fill themselves in the exchange and rebuild in the update.
    void onInitialUpdate() override;
    virtual void doDataExchange(DataExchange& exchange);
    // Save and validate (true) or load the controls (false); false when a check failed.
    bool updateData(bool saveAndValidate);

    ControlSet& controls() { return *m_controls; }
    const ControlSet& controls() const { return *m_controls; }
    // Moves a control to a rectangle in pixels of the view's client area.
    void moveControl(int id, const Rect& rect, bool repaint);
    // The colour behind the controls, and behind the list and combo boxes' lines.
    void setBackground(Color color);

private:
    std::unique_ptr<ControlSet> m_controls;
};

} // namespace platform
