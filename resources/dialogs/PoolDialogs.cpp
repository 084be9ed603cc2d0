#include "resources/PoolDialogs.h"

#include "resources/Ids.h"
#include "resources/ListViewTemplates.h"

namespace resources {

using namespace platform;

namespace {

void AddButtons(DialogTemplate& dialog, int x, int y) {
    dialog.controls.push_back({ControlKind::DefaultButton, ids::Ok, "OK", {x, y, 50, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Cancel", {x + 60, y, 50, 14}, NoStyle});
}

} // namespace

DialogTemplate PoolViewTemplate() {
    return ListViewTemplate(ids::PoolViewTemplate, ids::PoolList, UseTabStops);
}

DialogTemplate CreateAccountDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::CreateAccountDialog;
    dialog.caption = "Create Account";
    dialog.rect = {20, 20, 220, 124};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        {ControlKind::Label,
         -1,
         "Enter the account name and a starting balance.",
         {36, 10, 176, 8},
         NoStyle},
        {ControlKind::Label, -1, "Account Name:", {8, 34, 100, 8}, NoStyle},
        {ControlKind::Edit, ids::AccountName, "", {110, 32, 100, 12}, Border},
        {ControlKind::Label, -1, "Starting Balance for Account:", {8, 52, 100, 8}, NoStyle},
        {ControlKind::Edit, ids::PoolAmount, "", {110, 50, 60, 12}, Border},
        {ControlKind::CheckBox,
         ids::PermanentAccount,
         "Make this account a permanent account.",
         {8, 68, 200, 10},
         NoStyle},
        {ControlKind::Label, -1, "Description:", {8, 86, 100, 8}, NoStyle},
        {ControlKind::Edit, ids::AccountDescription, "", {110, 84, 100, 12}, Border},
    };
    AddButtons(dialog, 50, 104);
    return dialog;
}

DialogTemplate SelectAccountDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::SelectAccountDialog;
    dialog.caption = "Select Account";
    dialog.rect = {20, 20, 180, 150};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        // Two lines: the delete mode's prompt has two.
        {ControlKind::Label,
         ids::SelectAccountPrompt,
         "Select an account to view details (transactions).",
         {36, 6, 136, 18},
         NoStyle},
        {ControlKind::ListBox,
         ids::AccountList,
         "",
         {8, 30, 164, 92},
         Border | VerticalScroll | Notify | Sorted},
    };
    AddButtons(dialog, 30, 128);
    return dialog;
}

DialogTemplate AddTransactionDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::AddTransactionDialog;
    dialog.caption = "Add Transactions";
    dialog.rect = {20, 20, 240, 130};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        {ControlKind::Label,
         -1,
         "Enter amount, type and reference to the other account.",
         {36, 10, 200, 8},
         NoStyle},
        {ControlKind::Label, -1, "Transaction type:", {8, 34, 70, 8}, NoStyle},
        {ControlKind::ComboBox, ids::TransactionType, "", {80, 32, 90, 80}, Sorted},
        {ControlKind::Label, -1, "Amount:", {8, 52, 70, 8}, NoStyle},
        {ControlKind::Edit, ids::PoolAmount, "", {80, 50, 60, 12}, Border},
        {ControlKind::Label, -1, "Transaction Date:", {8, 70, 70, 8}, NoStyle},
        {ControlKind::Edit, ids::TransactionDate, "", {80, 68, 60, 12}, Border},
        {ControlKind::Label, -1, "To/From:", {8, 88, 70, 8}, NoStyle},
        {ControlKind::ComboBox, ids::TransactionToFrom, "", {80, 86, 130, 60}, Sorted | Editable},
    };
    AddButtons(dialog, 60, 110);
    return dialog;
}

DialogTemplate DeleteTransactionDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::DeleteTransactionDialog;
    dialog.caption = "Delete Transaction";
    dialog.rect = {20, 20, 250, 150};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        {ControlKind::Label,
         -1,
         "Select a transaction to be removed from the account.",
         {36, 10, 206, 8},
         NoStyle},
        {ControlKind::ListBox,
         ids::TransactionList,
         "",
         {8, 30, 234, 92},
         Border | VerticalScroll | HorizontalScroll | Notify | Sorted | UseTabStops | FixedPitch},
    };
    AddButtons(dialog, 65, 128);
    return dialog;
}

DialogTemplate AccountMaintenanceDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::AccountMaintenanceDialog;
    dialog.caption = "Account Maintenance";
    dialog.rect = {20, 20, 220, 80};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        {ControlKind::Label,
         -1,
         "Remove transactions no longer needed in system",
         {36, 10, 176, 8},
         NoStyle},
        {ControlKind::Label, -1, "Delete Transaction including (date):", {8, 38, 130, 8}, NoStyle},
        {ControlKind::Edit, ids::MaintenanceDate, "", {140, 36, 60, 12}, Border},
    };
    AddButtons(dialog, 50, 60);
    return dialog;
}

} // namespace resources
