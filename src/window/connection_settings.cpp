/*
 * Defines the shared ConnectionSettingsRecord that the connection panel reads and fills.
 */
#include "window/connection_settings.h"

ConnectionSettingsRecord ConnectionSettings;
