#pragma once

#include <string>
#include <utility>
#include <vector>

// The shape of a dialog box or of a form view's page, as the program keeps it in its resources:
// plain data that the controls are built from.
namespace platform {

// A rectangle in dialog units: x and width in quarters of the dialog font's average character
// width, y and height in eighths of its height.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Label,         // static text, left aligned
    LabelRight,    // static text, right aligned
    LabelCentre,   // static text, centred
    Edit,          // one-line text field
    Button,        // push button
    DefaultButton, // push button that Enter presses
    GroupBox,
    CheckBox,
    ListBox,
    ComboBox, // drop-down list that cannot be typed into, unless Editable
    Table,    // rows under column headings, from a platform::TableSource
    Icon,     // the program icon
};

// Style bits of a control; the ones that do not apply to a kind are ignored.
enum ControlStyle : unsigned {
    NoStyle = 0,
    Disabled = 1u << 0,
    Sorted = 1u << 1,    // list and combo boxes keep their lines in text order
    NoTabStop = 1u << 2, // tab stops are on by default for controls that take focus
    HorizontalScroll = 1u << 3,
    VerticalScroll = 1u << 4,
    Border = 1u << 5,
    UseTabStops = 1u << 6, // list box expands tabs to its tab stops
    ReadOnly = 1u << 7,
    Notify = 1u << 8,
    NoIntegralHeight = 1u << 9,
    FixedPitch = 1u << 10, // list box: a fixed-pitch font, for lines that align columns by spaces
    // Label: a path, shown as it is (no & letter) and shortened in the middle when it does not
    // fit, so that both its start and its last folder stay readable.
    PathEllipsis = 1u << 11,
    // Combo box: a field that takes any text, with the lines offered to pick from.
    Editable = 1u << 12,
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Label;
    int id = -1; // -1 for labels nobody addresses
    std::string text;
    DialogRect rect;
    unsigned style = NoStyle;
};

// A dialog box, or the page of a form view (childWindow: no caption, no frame).
struct DialogTemplate {
    int id = 0;
    std::string caption;
    DialogRect rect;
    std::string fontFace = "MS Sans Serif";
    int fontPoints = 8;
    bool childWindow = false;
    // In tab order; a label directly before a field names it for keyboard and screen reader.
    std::vector<ControlTemplate> controls;
    // Screen-reader names, by control id, for fields that no label right before them names
    // (fields in a row under a group box, counts in the middle of a sentence).
    std::vector<std::pair<int, std::string>> accessibleNames;
};

} // namespace platform
