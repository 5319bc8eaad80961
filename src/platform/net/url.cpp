/*
 * Checks web addresses and converts text to and from percent encoding with libcurl's help. `Form`
 * builds on these to turn name and value pairs into a query or post body and back, keeping their
 * order and any duplicates.
 */
#include "platform/net/url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace gelatrix {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

// Plus signs are replaced before the percent codes, so an encoded plus survives: "a+b%2Bc" becomes
// "a b+c".
std::string formDecode(std::string_view encoded) {
    std::string spaced(encoded);
    std::ranges::replace(spaced, '+', ' ');
    return percentDecode(spaced);
}

}  // namespace

bool isWebAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    // The C string given to curl would end at a zero byte, leaving the rest unchecked.
    if (url.find('\0') != std::string_view::npos) return false;
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed{curl_url(), curl_url_cleanup};
    return curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
}

std::string percentEncode(std::string_view text) {
    // Curl takes a length of 0 to mean that it should measure the text itself.
    if (text.empty()) return {};
    const CurlText encoded{curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free};
    return encoded ? encoded.get() : "";
}

std::string percentDecode(std::string_view text) {
    if (text.empty()) return {};
    int size = 0;
    const CurlText plain{curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), curl_free};
    // The size is passed along because a decoded %00 may stand inside the text.
    return plain ? std::string(plain.get(), size) : std::string();
}

Form Form::decode(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // The last field has no '&' after it, hence the min. "a=1&&b" gives a with "1" and b with
        // an empty value.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        if (field.empty()) continue;
        const std::string_view name = field.substr(0, field.find('='));
        form.fields.emplace_back(formDecode(name), formDecode(field.substr(std::min(name.size() + 1, field.size()))));
    }
    return form;
}

std::string Form::encode() const {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

// The first of several fields with the same name wins.
std::optional<std::string> Form::find(std::string_view name) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name) return value;
    }
    return {};
}

}  // namespace gelatrix
