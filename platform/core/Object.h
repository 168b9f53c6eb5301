/*
 * Supplies the polymorphic base object and the input types that event handlers receive. Handlers
 * are std::function values taking the sender as a base pointer; an unassigned one is empty, and
 * calling it throws std::bad_function_call, so test it first.
 */
#pragma once
#include <functional>
#include <string>

namespace platform {

class TObject {
public:
    virtual ~TObject() = default;
    std::string Name;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held during an event.
struct TShiftState {
    bool shift = false, alt = false, ctrl = false, left = false, right = false, middle = false, dbl = false;
};

enum class TCursor { crDefault, crArrow, crHandPoint };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

} // namespace platform
