#pragma once
// One request to the game server and, once finished, its outcome.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Com::Orvane::Core {

class HttpInfo;
// Receives the finished request, or nullptr when it timed out.
using HttpCallback = std::function<void(const HttpInfo*)>;
// Query parameters or form fields, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class HttpInfo
{
  public:
    std::string _url;
    std::string _type = "GET";
    float _timeOut = 10.0f;
    HttpFields _formData;
    std::string _byteData;
    // Sent as request headers, never in the URL (the account's secret travels here).
    HttpFields _headers;
    HttpCallback callbackDel;

    // The outcome: an error text (empty when the transfer succeeded) and the body.
    std::string error;
    std::string text;
};

} // namespace Com::Orvane::Core
