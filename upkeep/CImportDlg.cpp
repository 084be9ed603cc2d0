#include "upkeep/CImportDlg.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/ImportDialogs.h"

#include <array>
#include <utility>

namespace upkeep {

using namespace lottery;

namespace {

constexpr std::array<std::pair<Delimiter, const char*>, 5> delimiterNames{{
    {Delimiter::Comma, "Comma"},
    {Delimiter::Semicolon, "Semicolon"},
    {Delimiter::Tab, "Tab"},
    {Delimiter::Pipe, "Vertical bar (|)"},
    {Delimiter::Spaces, "Spaces"},
}};

constexpr const char* convertYearsQuestion =
    "\n\nOK converts them now and imports; Cancel returns to the dialog.";

constexpr const char* columnsMessage =
    "Choose a column for each number drawn:\na column of its own, and not the date column.";

// Selects the line whose item data is `data`; none when no line has it.
void SelectData(platform::ComboBox& combo, std::int64_t data) {
    combo.setCurSel(combo.findItemData(data));
}

std::int64_t SelectedData(const platform::ComboBox& combo, std::int64_t none) {
    return combo.curSel() < 0 ? none : combo.itemData(combo.curSel());
}

} // namespace

CImportDlg::CImportDlg(engine::TableEngine& engine, const OpenLottery& openLottery,
                       const TextFile& text, std::string path)
    : platform::Dialog(resources::ImportDialogTemplate(CountedExtras(openLottery.extra))),
      m_engine(engine), m_openLottery(openLottery), m_text(text), m_path(std::move(path)),
      m_lotteryYears(LotteryYearForm(engine, openLottery)) {
    m_layout = FindLayout(m_text, m_openLottery.params(), m_lotteryYears);
}

void CImportDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    platform::ControlSet& set = controls();
    set.setText(ids::ImportFileName, m_path);
    platform::ComboBox& delimiters = *set.comboBox(ids::ImportDelimiter);
    for (const auto& [delimiter, name] : delimiterNames)
        delimiters.setItemData(delimiters.addString(name), static_cast<std::int64_t>(delimiter));
    platform::ComboBox& years = *set.comboBox(ids::ImportYears);
    years.setItemData(years.addString("Two digits (26)"),
                      static_cast<std::int64_t>(YearForm::TwoDigits));
    years.setItemData(years.addString("Four digits (2026)"),
                      static_cast<std::int64_t>(YearForm::FourDigits));
    for (int i = 0; i < numbersPerRecord; ++i)
        set.enable(ids::ImportNumber1 + i, i < CountedNumbers(m_openLottery.numbersDrawn));
    showLayout();
}

// The column combo boxes name the columns by number and, with a header, by heading.
void CImportDlg::fillColumns() {
    const std::vector<std::string> names = ColumnNames(m_text, m_layout);
    const auto columnText = [&names](std::size_t column) {
        std::string text = std::to_string(column + 1);
        if (!names[column].empty())
            text += ": " + names[column];
        return text;
    };
    platform::ComboBox& dates = *controls().comboBox(ids::ImportDateColumn);
    dates.resetContent();
    for (std::size_t column = 0; column < names.size(); ++column)
        dates.setItemData(dates.addString(columnText(column)), static_cast<std::int64_t>(column));
    const auto fill = [&](platform::ComboBox& combo) {
        combo.setItemData(combo.addString("(none)"), noColumn);
        for (std::size_t column = 0; column < names.size(); ++column)
            combo.setItemData(combo.addString(columnText(column)),
                              static_cast<std::int64_t>(column));
    };
    for (int i = 0; i < numbersPerRecord; ++i) {
        platform::ComboBox& numbers = *controls().comboBox(ids::ImportNumber1 + i);
        numbers.resetContent();
        if (i < CountedNumbers(m_openLottery.numbersDrawn))
            fill(numbers);
    }
    for (int i = 0; i < CountedExtras(m_openLottery.extra); ++i) {
        platform::ComboBox& extras = *controls().comboBox(ids::ImportExtra1 + i);
        extras.resetContent();
        fill(extras);
    }
}

void CImportDlg::showLayout() {
    platform::ControlSet& set = controls();
    fillColumns();
    SelectData(*set.comboBox(ids::ImportDelimiter), static_cast<std::int64_t>(m_layout.delimiter));
    set.setCheck(ids::ImportHeader, m_layout.header);
    SelectData(*set.comboBox(ids::ImportDateColumn), m_layout.dateColumn);
    platform::ComboBox& forms = *set.comboBox(ids::ImportDateForm);
    forms.resetContent();
    for (const DateForm form : dateForms)
        forms.setItemData(forms.addString(DateFormName(form, m_layout.fileYears)),
                          static_cast<std::int64_t>(form));
    SelectData(forms, static_cast<std::int64_t>(m_layout.dateForm));
    SelectData(*set.comboBox(ids::ImportYears), static_cast<std::int64_t>(m_layout.years));
    // A lottery with drawings keeps years as they are on file; only an empty one asks. Years
    // across 2000 take four digits, or they would not sort in date order.
    set.enable(ids::ImportYears, !m_lotteryYears && !m_layout.crossesCentury);
    set.setText(ids::ImportYearsNote, m_layout.crossesCentury
                                          ? "the file's years run across 2000: four digits"
                                      : m_lotteryYears ? "as the drawings on file have them"
                                                       : "no drawings on file yet: choose");
    for (int i = 0; i < CountedNumbers(m_openLottery.numbersDrawn); ++i)
        SelectData(*set.comboBox(ids::ImportNumber1 + i),
                   m_layout.numberColumns[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CountedExtras(m_openLottery.extra); ++i)
        SelectData(*set.comboBox(ids::ImportExtra1 + i),
                   m_layout.extraColumns[static_cast<std::size_t>(i)]);
    // A guess that may read other numbers than the file holds is said, with the preview below.
    set.setText(ids::ImportDateNote,
                m_layout.dateFormAmbiguous
                    ? "The dates read both month first and day first: check the date form."
                : m_layout.doubt.empty() ? ""
                                         : "Check the number columns: " + m_layout.doubt + ".");
    showPreview();
}

void CImportDlg::showPreview() {
    platform::ListBox& asRead = *controls().listBox(ids::ImportAsRead);
    platform::ListBox& asUnderstood = *controls().listBox(ids::ImportAsUnderstood);
    asRead.resetContent();
    asUnderstood.resetContent();
    for (const PreviewLine& line :
         PreviewLines(m_engine, m_openLottery, m_text, m_layout, previewLines)) {
        const std::string number = std::to_string(line.lineNumber) + ": ";
        asRead.addString(number + line.asRead);
        asUnderstood.addString(number + line.asUnderstood);
    }
}

void CImportDlg::takeChoices() {
    platform::ControlSet& set = controls();
    m_layout.header = set.isChecked(ids::ImportHeader);
    m_layout.dateColumn =
        static_cast<int>(SelectedData(*set.comboBox(ids::ImportDateColumn), m_layout.dateColumn));
    m_layout.dateForm = static_cast<DateForm>(SelectedData(
        *set.comboBox(ids::ImportDateForm), static_cast<std::int64_t>(m_layout.dateForm)));
    m_layout.years = static_cast<YearForm>(
        SelectedData(*set.comboBox(ids::ImportYears), static_cast<std::int64_t>(m_layout.years)));
    for (int i = 0; i < CountedNumbers(m_openLottery.numbersDrawn); ++i)
        m_layout.numberColumns[static_cast<std::size_t>(i)] =
            static_cast<int>(SelectedData(*set.comboBox(ids::ImportNumber1 + i), noColumn));
    for (int i = 0; i < CountedExtras(m_openLottery.extra); ++i)
        m_layout.extraColumns[static_cast<std::size_t>(i)] =
            static_cast<int>(SelectedData(*set.comboBox(ids::ImportExtra1 + i), noColumn));
}

void CImportDlg::onSelectionChange(int id) {
    if (id == ids::ImportDelimiter) {
        // Other fields, other columns: everything is found again, but the years chosen.
        const auto delimiter =
            static_cast<Delimiter>(SelectedData(*controls().comboBox(ids::ImportDelimiter),
                                                static_cast<std::int64_t>(m_layout.delimiter)));
        const YearForm years = m_layout.years;
        m_layout = FindLayout(m_text, m_openLottery.params(), m_lotteryYears, delimiter);
        m_layout.years = years;
        showLayout();
        return;
    }
    const int dateColumn = m_layout.dateColumn;
    takeChoices();
    if (id == ids::ImportDateColumn && m_layout.dateColumn != dateColumn) {
        FindDateForm(m_text, m_layout);
        showLayout();
        return;
    }
    showPreview();
}

void CImportDlg::onCommand(int id) {
    // showLayout ticks the box as the layout has it, which changes no choice.
    if (id != ids::ImportHeader || controls().isChecked(ids::ImportHeader) == m_layout.header)
        return;
    takeChoices();
    // The headings name the columns, and the dates are found again without or with the line.
    FindDateForm(m_text, m_layout);
    showLayout();
}

void CImportDlg::onOK() {
    takeChoices();
    if (!HasColumnForEveryNumber(m_layout, m_openLottery.params())) {
        platform::InputError(columnsMessage);
        return;
    }
    m_convertYears = false;
    if (MixesYearForms(m_layout, m_lotteryYears)) {
        if (platform::MessageBox(std::string(mixedYearsMessage) + convertYearsQuestion,
                                 platform::MessageIcon::None,
                                 platform::MessageButtons::OkCancel) != platform::MessageAnswer::Ok)
            return;
        m_convertYears = true;
    }
    endDialog(Ok);
}

} // namespace upkeep
