#pragma once

#include "platform/controls/DialogTemplate.h"

namespace resources {

// Template 144 with list box 142, which expands tabs at its tab stops.
platform::DialogTemplate PoolViewTemplate();
// Dialog 117, "Create Account": name 172, balance 173, permanent 174, description 175.
platform::DialogTemplate CreateAccountDialogTemplate();
// Dialog 115, "Select Account": prompt 142, accounts 170.
platform::DialogTemplate SelectAccountDialogTemplate();
// Dialog 119, "Add Transactions": type 176, amount 173, date 107, To/From 177.
platform::DialogTemplate AddTransactionDialogTemplate();
// Dialog 116, "Delete Transaction": transactions 171.
platform::DialogTemplate DeleteTransactionDialogTemplate();
// Dialog 118, "Account Maintenance": date 119.
platform::DialogTemplate AccountMaintenanceDialogTemplate();

} // namespace resources
