#pragma once
// Everything a caller of automation objects needs.
#include "platform/automation/com.h"
#include "platform/automation/object.h"
#include "platform/automation/value.h"
