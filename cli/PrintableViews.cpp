#include "cli/PrintableViews.h"

#include "model/pool/PoolTable.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/Dialog.h"
#include "platform/controls/ModalRunner.h"
#include "platform/documents/View.h"
#include "resources/Ids.h"
#include "wheeling/CWheel.h"
#include "wheeling/WheelMethods.h"

#include <algorithm>

namespace cli {

namespace {

// Answers the wheel's dialog with the counts from the command line, as a person would type
// them and press OK: the dialog's own checks decide, and a refused count (its message shown)
// cancels the dialog. Any other dialog is cancelled.
class WheelDialogAnswer : public platform::ModalRunner {
public:
    // Takes over the running of dialogs until it is destroyed, then puts the earlier runner back.
    // The counts are kept by reference, so the caller's list must outlive this object.
    explicit WheelDialogAnswer(const std::vector<std::string>& counts)
        : m_counts(counts), m_previous(platform::InstallModalRunner(this)) {}
    ~WheelDialogAnswer() override { platform::InstallModalRunner(m_previous); }
    WheelDialogAnswer(const WheelDialogAnswer&) = delete;
    WheelDialogAnswer& operator=(const WheelDialogAnswer&) = delete;

    int run(platform::Dialog& dialog) override {
        // The system count first, then the guaranteed wheel's T and M where the dialog has them.
        const int fields[] = {ids::WheelSystemCount, ids::WheelGuaranteed, ids::WheelDrawnAmong};
        std::size_t typed = 0;
        // The system count is the own numbers' count when they are chosen, and not asked for.
        for (const int field : fields)
            if (typed < m_counts.size() && dialog.controls().contains(field) &&
                dialog.controls().isEnabled(field))
                dialog.controls().setText(field, m_counts[typed++]);
        if (typed == m_counts.size() &&
            (typed > 0 || dialog.controls().contains(ids::WheelNumbers)))
            dialog.press(ids::Ok);
        if (dialog.isOpen())
            dialog.press(ids::Cancel);
        return dialog.result();
    }

private:
    const std::vector<std::string>& m_counts;
    platform::ModalRunner* m_previous;
};

} // namespace

const std::vector<PrintableView>& PrintableViews() {
    static const std::vector<PrintableView> printables = [] {
        std::vector<PrintableView> all;
        for (const views::ViewKind& kind : views::ViewKinds())
            for (const views::PrintChoice& choice : kind.printChoices)
                all.push_back({choice, &kind});
        return all;
    }();
    return printables;
}

// Exact match on the name. The table is static and constant, so the pointer stays valid.
const PrintableView* FindPrintableView(const std::string& name) {
    for (const PrintableView& view : PrintableViews())
        if (view.name == name)
            return &view;
    return nullptr;
}

std::string PrintableViewsHelp() {
    std::string text;
    for (const PrintableView& view : PrintableViews()) {
        std::string name = view.name;
        for (const std::string& count : view.counts)
            name += " " + count;
        name.resize(std::max<std::size_t>(name.size() + 2, 24), ' ');
        text += "        " + name + view.summary + "\n";
    }
    return text +
           "      K is how many of the best-ranked numbers the wheel plays; in a guaranteed\n"
           "      wheel, some ticket holds T of any M of them that are drawn. --numbers \"3 9 14\n"
           "      ...\" wheels those numbers in place of K, --keys \"9\" puts 9 on every ticket.\n";
}

std::unique_ptr<platform::View> MakePrintableView(const PrintableView& view,
                                                  const views::ViewSources& sources,
                                                  const std::vector<std::string>& counts,
                                                  const lottery::WheelNumberChoice& numbers) {
    std::unique_ptr<platform::View> printable = view.kind->make(sources);
    if (auto* wheel = dynamic_cast<wheeling::CWheel*>(printable.get()))
        wheel->useNumbers(numbers);
    // The pool table's failure to open is shown; there is no pool to print.
    if (view.kind->id == views::ViewId::Pool && !sources.pool.isOpen())
        return nullptr;
    printable->onInitialUpdate();
    if (view.command == 0)
        return printable;
    {
        const WheelDialogAnswer answer(counts);
        printable->execute(view.command);
    }
    // A refused count or a lottery too small for the method leaves the wheel as it was.
    if (const auto* wheel = dynamic_cast<const wheeling::CWheel*>(printable.get())) {
        const wheeling::WheelMethod* method = wheeling::MethodOfCommand(view.command);
        if (!method || wheel->mode() != method->mode)
            return nullptr;
    }
    return printable;
}

} // namespace cli
