#pragma once

/// Marks what the add-in offers to the application's other modules.
#define KV_API __attribute__((visibility("default")))
