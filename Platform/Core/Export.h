#pragma once

/// Marks what the platform library offers to hosts and add-ins.
#define KS_API __attribute__((visibility("default")))
