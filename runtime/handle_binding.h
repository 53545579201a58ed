// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a handle reaches through: the object it was bound to. A handle used before it is
// bound stops the program with a message naming its kind, rather than following a null
// pointer.
[[noreturn]] void unboundHandle(const char* kind);

template <class T>
T& boundObject(T* object, const char* kind)
{
    if (object == nullptr)
        unboundHandle(kind);
    return *object;
}
