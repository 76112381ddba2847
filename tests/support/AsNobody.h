#pragma once

#include <unistd.h>

/// Runs the rest of the scope as the user "nobody" when the tests run as root, who passes every
/// permission check; as anyone else it changes nothing. Pair it with permission bits to make a
/// file unreadable or a directory unwritable for real.
class AsNobody {
public:
    AsNobody() : switched_(::geteuid() == 0 && ::seteuid(kNobody) == 0) {}
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    ~AsNobody() { End(); }

    /// Back to the first user before the end of the scope.
    void End() {
        if (switched_) switched_ = ::seteuid(0) != 0;
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_;
};
