#pragma once

#include <cstdlib>

namespace arkivo::platform {

// A reply of the X C binding, freed with free() when it goes out of scope;
// false when the request failed.
template <typename T> struct XcbReply {
    T* p;
    explicit XcbReply(T* reply) : p(reply) {}
    ~XcbReply() { std::free(p); }
    XcbReply(const XcbReply&) = delete;
    XcbReply& operator=(const XcbReply&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

} // namespace arkivo::platform
