#pragma once
// Internal: gives the desktop's accessibility interface a role, name and text for every control.
namespace platform {
void installAccessibility();
}
