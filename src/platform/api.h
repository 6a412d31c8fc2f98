#pragma once

/// Marks what the platform library exports.
#define TESSMARK_PLATFORM_API __attribute__((visibility("default")))
