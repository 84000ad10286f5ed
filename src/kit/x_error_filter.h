// Which X errors mean that our window is gone, apart from Xlib's headers so that the rule can be
// tested without a display server.
#pragma once

namespace kit {

// The protocol's codes for a request that named a window or drawable that does not exist.
constexpr int kBadWindow = 3;
constexpr int kBadDrawable = 9;

// True when an error of this code about the resource `resource_id` means that our window
// `our_window` (0 while there is none) was destroyed. Errors about other clients' windows, such
// as the source of a drag that closed, say nothing about ours.
bool error_loses_window(int error_code, unsigned long resource_id, unsigned long our_window);

}  // namespace kit
