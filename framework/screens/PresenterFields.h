// Declares a presenter's bound fields: the table its screen's layout must satisfy by node name.
#pragma once

#include "framework/component/FieldBinding.h"

// A presenter's bound fields; each is required of its screen's layout unless it is named with
// VORNEX_OPTIONAL_FIELDS.
#define VORNEX_PRESENTER_FIELDS(Class, ...) VORNEX_BIND_FIELDS(Class, __VA_ARGS__)
