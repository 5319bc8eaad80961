#pragma once

#include <string>
#include <string_view>

namespace gelatrix {

// What the account service answers. Whatever it leaves out is empty, and no status is a failure.
struct AccountReply {
    bool success = false;
    std::string username;
    std::string message;
    std::string icon;  // the address of a picture

    bool operator==(const AccountReply&) const = default;
};

// Reads "status:1|message:Hello|icon:http%3A...". Any text is some reply.
AccountReply parseAccountReply(std::string_view text);

}  // namespace gelatrix
