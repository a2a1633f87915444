/*
 * Registers both batch click handlers under the names the window uses.
 */
#include "shop/batch_operations.h"

void AddBatchHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("BatchAdd", BatchAdd);
    handlers.Add("BatchDeleteTicked", BatchDeleteTicked);
}
