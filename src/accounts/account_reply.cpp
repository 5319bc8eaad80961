/*
 * Splits a reply into fields at the bars and each field at its colons; unknown keys are skipped,
 * and a repeated key keeps its last value.
 */
#include "accounts/account_reply.hpp"

#include "platform/net/url.hpp"
#include "util/text.hpp"

namespace gelatrix {

AccountReply parseAccountReply(std::string_view text) {
    AccountReply reply;
    while (!text.empty()) {
        std::string_view item = takeUpTo('|', text);
        const std::string_view key = takeUpTo(':', item);
        // A second colon ends the value, so an address must carry its own as %3A.
        const std::string_view value = takeUpTo(':', item);
        if (key == "status") reply.success = value == "1";
        if (key == "username") reply.username = value;
        if (key == "message") reply.message = value;
        if (key == "icon") reply.icon = percentDecode(value);
    }
    return reply;
}

}  // namespace gelatrix
