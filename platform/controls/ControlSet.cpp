/*
 * Builds the Qt widgets of a dialog template and lets the program work them by id. The constructor
 * prepares the parent's font and colours, creates the controls in template order, links labels to
 * fields, applies the template's accessible names and chains the Tab order, in that sequence. Each
 * control has one record, owned by a vector; a map from ids points into those records, and the
 * calls that take an id go through it. Signals from the widgets travel the other way, through
 * notify to a single handler.
 */
#include "platform/controls/ControlSet.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Table.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace platform {

using platform::ControlKind;

// What the set knows about one control. Records are allocated one by one, so their addresses hold
// while the vector grows; the id map and a read-only edit's signal handler depend on that. The
// QPointers do not own their widgets and turn null when these are destroyed. At most one of
// listBox, comboBox and table is set, according to the kind.
struct ControlSet::Control {
    ControlKind kind = ControlKind::Label;
    // An id below 0 keeps the control out of the id map; it still counts for the size, the Tab
    // order and the label links.
    int id = -1;
    unsigned style = NoStyle;
    // A label's caption as given, & letter and all; a read-only edit's text as last set.
    std::string text;
    QPointer<QWidget> widget;
    std::unique_ptr<ListBox> listBox;
    std::unique_ptr<ComboBox> comboBox;
    std::unique_ptr<Table> table;
    QPointer<QWidget> buddy; // the field a label names
};

namespace {

bool IsLabel(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::LabelRight ||
           kind == ControlKind::LabelCentre;
}

// The kinds that a label directly before them names. Buttons and check boxes are left out, as they
// show a caption of their own.
bool IsField(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox ||
           kind == ControlKind::ListBox || kind == ControlKind::Table;
}

// The kinds that join the Tab chain and get a focus policy from the template's style.
bool TakesFocus(ControlKind kind) {
    return IsField(kind) || kind == ControlKind::Button || kind == ControlKind::DefaultButton ||
           kind == ControlKind::CheckBox;
}

// The caption as shown: "&&" is an ampersand, a single & marks the next letter.
QString WithoutMnemonic(const std::string& text) {
    QString shown;
    const QString source = QString::fromStdString(text);
    for (qsizetype i = 0; i < source.size(); ++i) {
        // Skips the marker and copies whatever follows it: "&Save && E&xit" becomes "Save & Exit".
        // An & at the very end has nothing to mark and is kept.
        if (source[i] == QLatin1Char('&') && i + 1 < source.size())
            ++i;
        shown += source[i];
    }
    return shown;
}

Qt::Alignment LabelAlignment(ControlKind kind) {
    switch (kind) {
    case ControlKind::LabelRight:
        return Qt::AlignRight | Qt::AlignTop;
    case ControlKind::LabelCentre:
        return Qt::AlignHCenter | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

// A path label's text as it fits the label; the full text stays its screen-reader name.
void ShowPath(QLabel& label, const QString& path) {
    // The text is cut for the width the label has at this moment, so its geometry must be set
    // first.
    label.setText(label.fontMetrics().elidedText(path, Qt::ElideMiddle, label.width()));
    label.setAccessibleName(path);
}

} // namespace

// The units are measured from the font, so m_font has to stay declared before m_units: members are
// initialised in the order of their declaration.
ControlSet::ControlSet(const platform::DialogTemplate& dialogTemplate, QWidget* parent)
    : m_font(DialogFont(dialogTemplate.fontFace, dialogTemplate.fontPoints)), m_units(m_font),
      m_parent(parent) {
    // Set before the controls exist, so that they are created with the dialog's font.
    parent->setFont(m_font);
    QPalette palette = parent->palette();
    palette.setColor(QPalette::Window, DefaultBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    parent->setPalette(palette);
    // Without this a child widget would not paint the Window colour chosen above.
    parent->setAutoFillBackground(true);

    const QRect area = m_units.toPixels(dialogTemplate.rect);
    int width = area.width();
    int height = area.height();
    for (const platform::ControlTemplate& control : dialogTemplate.controls) {
        create(control, parent);
        const QRect placed = m_controls.back()->widget->geometry();
        // create has just appended the record read here. QRect::right() is the last pixel inside,
        // hence the 1: a control at x 10 that is 50 wide has right() 59 and needs a width of 60.
        width = std::max(width, placed.right() + 1);
        height = std::max(height, placed.bottom() + 1);
    }
    m_size = QSize(width, height);
    // Comes before the template's accessible names, so that a name given there replaces the one
    // taken from a label.
    linkBuddies();
    for (const auto& [id, name] : dialogTemplate.accessibleNames)
        if (const Control* control = find(id))
            control->widget->setAccessibleName(QString::fromStdString(name));

    QWidget* previous = nullptr;
    for (const std::unique_ptr<Control>& control : m_controls) {
        if (!TakesFocus(control->kind))
            continue;
        // Links each control to the one before it that takes the focus. One with NoTabStop is in
        // the chain too, but Tab passes over it because of its focus policy.
        if (previous)
            QWidget::setTabOrder(previous, control->widget);
        previous = control->widget;
    }
}

// Defined here, where Control and the classes it owns are complete; unique_ptr cannot delete an
// incomplete type.
ControlSet::~ControlSet() = default;

// Makes the widget and the record for one template entry. The switch builds and connects what is
// special to the kind; the steps after it are shared and rely on widget and rect as the switch
// left them. Exactly one record is appended per call, which the constructor's size calculation
// needs.
void ControlSet::create(const platform::ControlTemplate& control, QWidget* parent) {
    auto entry = std::make_unique<Control>();
    entry->kind = control.kind;
    entry->id = control.id;
    entry->style = control.style;
    entry->text = control.text;
    const QString caption = QString::fromStdString(control.text);
    QRect rect = m_units.toPixels(control.rect);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::LabelRight:
    case ControlKind::LabelCentre: {
        // A QLabel without a buddy would show the & itself, so it is taken out here. linkBuddies
        // puts the full caption back once there is a field for the letter to jump to.
        auto* label = new QLabel(WithoutMnemonic(control.text), parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(LabelAlignment(control.kind));
        // Wrap only where the template left room for a second line; a one-line label that
        // wrapped would lose its second line below its own bottom edge.
        label->setWordWrap(rect.height() >= 2 * m_units.charHeight());
        widget = label;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(caption, parent);
        if ((control.style & platform::ReadOnly) != 0) {
            edit->setReadOnly(true);
            // Qt's accessibility interface still edits a read-only line edit: an assistive
            // tool's change is undone, so the field shows only what the program put there.
            const Control* shown = entry.get();
            // Setting the text back emits textChanged again, and the comparison ends the exchange
            // once both texts match. The record's address stays good after the move into the
            // vector, because only the unique_ptr moves.
            QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, shown] {
                const QString text = QString::fromStdString(shown->text);
                if (edit->text() != text)
                    edit->setText(text);
            });
        }
        widget = edit;
        break;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(caption, parent);
        button->setDefault(control.kind == ControlKind::DefaultButton);
        // The handler keeps its own copy of the id, as control refers to the template, which need
        // not outlive this call.
        const int id = control.id;
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, id] { notify(id, Notification::Command); });
        widget = button;
        break;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(caption, parent);
        // The controls it frames are its siblings: keep it behind them and out of their way.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = group;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, parent);
        const int id = control.id;
        // Every change of the state, not only a click: what a box enables must follow it when
        // the program, a test or an assistive tool's toggle ticks it too.
        QObject::connect(box, &QCheckBox::toggled, box,
                         [this, id] { notify(id, Notification::Command); });
        widget = box;
        break;
    }
    case ControlKind::ListBox: {
        entry->listBox = std::make_unique<ListBox>(parent, control.style);
        const int id = control.id;
        entry->listBox->setOnSelectionChange(
            [this, id] { notify(id, Notification::SelectionChange); });
        entry->listBox->setOnDoubleClick([this, id] { notify(id, Notification::Command); });
        widget = entry->listBox->widget();
        // The dialog font would replace a fixed-pitch one, so such a list box is left with the
        // font it has.
        if ((control.style & platform::FixedPitch) == 0)
            widget->setFont(m_font);
        break;
    }
    case ControlKind::Table: {
        entry->table = std::make_unique<Table>(parent, control.style);
        widget = entry->table->widget();
        widget->setFont(m_font);
        break;
    }
    case ControlKind::ComboBox: {
        entry->comboBox = std::make_unique<ComboBox>(parent, control.style);
        const int id = control.id;
        entry->comboBox->setOnSelectionChange(
            [this, id] { notify(id, Notification::SelectionChange); });
        QComboBox* combo = entry->comboBox->widget();
        // The template's height includes the dropped-down list; the box itself is one line.
        const int lineHeight = std::max(1, m_units.charHeight());
        // One line of the height is the box itself: with a height of 80 and lines of 16, 80 / 16 -
        // 1 gives 4 visible lines. The outer limit keeps at least one line for a very low
        // rectangle, the one on lineHeight prevents a division by zero.
        combo->setMaxVisibleItems(std::max(1, rect.height() / lineHeight - 1));
        // The constructor reads the geometry back, so the list's height does not enlarge the
        // dialog.
        rect.setHeight(combo->sizeHint().height());
        widget = combo;
        break;
    }
    case ControlKind::Icon: {
        auto* icon = new QLabel(parent);
        icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
        // Grows each side to at least 32 and never shrinks one: 20 by 40 becomes 32 by 40.
        rect.setSize(rect.size().expandedTo(QSize(32, 32)));
        widget = icon;
        break;
    }
    }
    // Has to precede ShowPath, which measures the label's width.
    widget->setGeometry(rect);
    if (IsLabel(control.kind) && (control.style & platform::PathEllipsis) != 0)
        ShowPath(*static_cast<QLabel*>(widget), caption);
    if ((control.style & platform::Disabled) != 0)
        widget->setEnabled(false);
    // ClickFocus takes the control out of the Tab order but still lets a mouse click focus it.
    if (TakesFocus(control.kind))
        widget->setFocusPolicy((control.style & platform::NoTabStop) != 0 ? Qt::ClickFocus
                                                                          : Qt::StrongFocus);
    // Screen readers get the caption without its marker. setText repeats this when the caption
    // changes.
    if (control.kind == ControlKind::Button || control.kind == ControlKind::DefaultButton ||
        control.kind == ControlKind::CheckBox || control.kind == ControlKind::GroupBox)
        widget->setAccessibleName(WithoutMnemonic(control.text));
    // Puts the frame behind the siblings created before it, which it would otherwise cover.
    if (control.kind == ControlKind::GroupBox)
        widget->lower();
    entry->widget = widget;
    // emplace keeps the first entry, so when an id occurs twice, lookups reach the earlier
    // control; the later one is still shown.
    if (control.id >= 0)
        m_byId.emplace(control.id, entry.get());
    m_controls.push_back(std::move(entry));
}

void ControlSet::linkBuddies() {
    // Only direct neighbours are linked: of two labels followed by an edit, the second gets the
    // buddy. Writing i + 1 < size() instead of subtracting keeps an empty template from wrapping
    // the unsigned size round.
    for (std::size_t i = 0; i + 1 < m_controls.size(); ++i) {
        Control& label = *m_controls[i];
        const Control& field = *m_controls[i + 1];
        if (!IsLabel(label.kind) || !IsField(field.kind))
            continue;
        auto* text = static_cast<QLabel*>(label.widget.data());
        // The caption goes back with its &, which a QLabel that has a buddy turns into a shortcut.
        text->setText(QString::fromStdString(label.text));
        text->setBuddy(field.widget);
        label.buddy = field.widget;
        field.widget->setAccessibleName(WithoutMnemonic(label.text));
    }
}

// Null for an unknown id and also for a control whose widget has been destroyed, so callers may
// use the widget of a found record without checking it again.
const ControlSet::Control* ControlSet::find(int id) const {
    const auto found = m_byId.find(id);
    if (found == m_byId.end() || !found->second->widget)
        return nullptr;
    return found->second;
}

ControlSet::Control* ControlSet::find(int id) {
    return const_cast<Control*>(std::as_const(*this).find(id));
}

bool ControlSet::contains(int id) const {
    return find(id) != nullptr;
}

platform::ControlKind ControlSet::kind(int id) const {
    const Control* control = find(id);
    // An unknown id reads as Label too; contains tells the two cases apart.
    return control ? control->kind : ControlKind::Label;
}

QWidget* ControlSet::widget(int id) const {
    const Control* control = find(id);
    return control ? control->widget.data() : nullptr;
}

ListBox* ControlSet::listBox(int id) const {
    const Control* control = find(id);
    return control ? control->listBox.get() : nullptr;
}

Table* ControlSet::table(int id) const {
    const Control* control = find(id);
    return control ? control->table.get() : nullptr;
}

ComboBox* ControlSet::comboBox(int id) const {
    const Control* control = find(id);
    return control ? control->comboBox.get() : nullptr;
}

std::string ControlSet::text(int id) const {
    const Control* control = find(id);
    if (!control)
        return {};
    switch (control->kind) {
    case ControlKind::Label:
    case ControlKind::LabelRight:
    case ControlKind::LabelCentre:
        // The stored caption, because the widget may show it shortened or without its &.
        return control->text;
    case ControlKind::Edit:
        return static_cast<QLineEdit*>(control->widget.data())->text().toStdString();
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
        return static_cast<QAbstractButton*>(control->widget.data())->text().toStdString();
    case ControlKind::GroupBox:
        return static_cast<QGroupBox*>(control->widget.data())->title().toStdString();
    case ControlKind::ListBox:
        return control->listBox->text(control->listBox->curSel());
    case ControlKind::ComboBox:
        if (control->comboBox->isEditable())
            return control->comboBox->editText();
        // With no line shown curSel is -1, for which ComboBox::text returns an empty string.
        return control->comboBox->text(control->comboBox->curSel());
    case ControlKind::Table:
        return control->table->selectedText();
    case ControlKind::Icon:
        return {};
    }
    return {};
}

void ControlSet::setText(int id, const std::string& text) {
    Control* found = find(id);
    if (!found)
        return;
    Control& control = *found;
    const QString value = QString::fromStdString(text);
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::LabelRight:
    case ControlKind::LabelCentre:
        control.text = text;
        if ((control.style & platform::PathEllipsis) != 0) {
            ShowPath(*static_cast<QLabel*>(control.widget.data()), value);
            break;
        }
        // The & stays only while there is a buddy for it. The pointer turns null when the field is
        // destroyed, and the label is then treated as a plain one.
        static_cast<QLabel*>(control.widget.data())
            ->setText(control.buddy ? value : WithoutMnemonic(text));
        if (control.buddy)
            control.buddy->setAccessibleName(WithoutMnemonic(text));
        break;
    case ControlKind::Edit:
        // Must be stored before the widget changes: a read-only edit's handler compares against it
        // and would otherwise put the old text back.
        control.text = text;
        static_cast<QLineEdit*>(control.widget.data())->setText(value);
        break;
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
        static_cast<QAbstractButton*>(control.widget.data())->setText(value);
        control.widget->setAccessibleName(WithoutMnemonic(text));
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(control.widget.data())->setTitle(value);
        control.widget->setAccessibleName(WithoutMnemonic(text));
        break;
    case ControlKind::ListBox:
        control.listBox->selectString(text);
        break;
    // A box that is not editable can only show one of its lines. The text serves as a prefix,
    // ASCII case ignored, and the selection stays when no line starts with it. Either way no
    // SelectionChange is sent.
    case ControlKind::ComboBox:
        if (control.comboBox->isEditable())
            control.comboBox->setEditText(text);
        else
            control.comboBox->selectString(text);
        break;
    case ControlKind::Table:
    case ControlKind::Icon:
        break;
    }
}

void ControlSet::enable(int id, bool on) {
    if (QWidget* control = widget(id))
        control->setEnabled(on);
}

bool ControlSet::isEnabled(int id) const {
    const QWidget* control = widget(id);
    // Also false while a parent widget is disabled, since Qt disables children with it.
    return control && control->isEnabled();
}

bool ControlSet::isChecked(int id) const {
    const Control* control = find(id);
    return control && control->kind == ControlKind::CheckBox &&
           static_cast<QCheckBox*>(control->widget.data())->isChecked();
}

void ControlSet::setCheck(int id, bool on) {
    const Control* control = find(id);
    // Qt emits toggled only on a real change, so setting the state the box already has sends no
    // Command.
    if (control && control->kind == ControlKind::CheckBox)
        static_cast<QCheckBox*>(control->widget.data())->setChecked(on);
}

void ControlSet::focus(int id) {
    QWidget* control = widget(id);
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    // As a dialog's move to a control did: an edit's text is selected, ready to be retyped.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

int ControlSet::focusedId() const {
    // The window's focus widget, so that this also answers while the window is not active.
    const QWidget* focused = m_parent->window()->focusWidget();
    if (!focused)
        return -1;
    // The focus may lie on a child inside a control, so ancestors count as well. A group box does
    // not answer for the controls it frames, as they are its siblings. A focused control without
    // an id in the map gives -1.
    for (const auto& [id, control] : m_byId)
        if (control->widget &&
            (control->widget == focused || control->widget->isAncestorOf(focused)))
            return id;
    return -1;
}

void ControlSet::setMaxLength(int id, int characters) {
    const Control* control = find(id);
    // 32767 is QLineEdit's default limit. A combo box applies the same rule to its own field and
    // ignores the call when it has none.
    if (control && control->kind == ControlKind::Edit)
        static_cast<QLineEdit*>(control->widget.data())
            ->setMaxLength(characters > 0 ? characters : 32767);
    else if (control && control->kind == ControlKind::ComboBox)
        control->comboBox->setMaxLength(characters);
}

void ControlSet::setNotify(std::function<void(int, Notification)> handler) {
    m_notify = std::move(handler);
}

void ControlSet::notify(int id, Notification notification) const {
    // Notifications that arrive before setNotify was called are dropped, among them any sent
    // during construction.
    if (m_notify)
        m_notify(id, notification);
}

void ControlSet::setBackground(const QColor& color) {
    QPalette palette = m_parent->palette();
    palette.setColor(QPalette::Window, color);
    m_parent->setPalette(palette);
    for (const std::unique_ptr<Control>& control : m_controls) {
        if (!control->widget ||
            (control->kind != ControlKind::ListBox && control->kind != ControlKind::ComboBox))
            continue;
        // Lines are painted on Base, not on the Window colour the parent passes down, so these two
        // kinds need a palette of their own. Edits and tables keep their Base colour.
        QPalette lines = control->widget->palette();
        lines.setColor(QPalette::Base, color);
        lines.setColor(QPalette::Text, Qt::black);
        control->widget->setPalette(lines);
    }
}

} // namespace platform
