/*
 * Runs HTTP requests side by side, from start to callback. HttpGet and HttpPost pack their
 * arguments into an HttpInfo, Start turns it into a transport request and keeps a runner with the
 * transport's id for it, and Update matches polled results to runners by that id. A runner leaves
 * the list, with a result or by time-out, before its callback runs, so it cannot be reported
 * twice. Runners, transport and stats live together in the current world.
 */
#include "game/persistence/HttpManager.h"

#include "game/core/OVDebug.h"
#include "game/persistence/NetTime.h"

#include <algorithm>

namespace Com::Orvane::Core {
namespace {

HttpManager::Runners& TheRunners()
{
    return engine::World::Current().Get<HttpManager::Runners>();
}

// Adds its own question mark, so url must come without a query when there are fields.
std::string WithQuery(const std::string& url, const HttpFields& fields)
{
    if (fields.empty())
    {
        return url;
    }
    return url + "?" + engine::FormEncode(fields);
}

} // namespace

namespace {

HttpInfo Request(const char* type, const std::string& url, const HttpFields& data,
                 const std::string& byteData, HttpCallback callback, float timeOut, const HttpFields& headers)
{
    HttpInfo info;
    info._headers = headers;
    info._url = url;
    info._type = type;
    info._formData = data;
    info._byteData = byteData;
    info.callbackDel = std::move(callback);
    info._timeOut = timeOut;
    return info;
}

} // namespace

void HttpManager::HttpGet(const std::string& url, const HttpFields& data, const std::string& byteData,
                          HttpCallback callback, float timeOut, const HttpFields& headers)
{
    StartHttp(Request("GET", url, data, byteData, std::move(callback), timeOut, headers));
}

void HttpManager::HttpPost(const std::string& url, const HttpFields& data, const std::string& byteData,
                           HttpCallback callback, float timeOut, const HttpFields& headers)
{
    StartHttp(Request("POST", url, data, byteData, std::move(callback), timeOut, headers));
}

HttpManager::Stats HttpManager::GetStats()
{
    auto* runners = engine::World::Current().Find<Runners>();
    return runners ? runners->stats : Stats{};
}

// Runners keep only an id, which is looked up in whichever transport is in place at the time, so
// replace it while nothing is in flight. After a null transport the next use makes the default
// one.
void HttpManager::SetTransport(std::unique_ptr<engine::HttpTransport> transport)
{
    TheRunners().transport = std::move(transport);
}

void HttpManager::StartHttp(HttpInfo info)
{
    TheRunners().Start(std::move(info));
}

engine::HttpTransport& HttpManager::Runners::Transport()
{
    if (!transport)
    {
        transport = engine::MakeCurlTransport();
    }
    return *transport;
}

// In a POST, bytes win over form fields, which are then not sent; a GET puts its fields in the URL
// and ignores the bytes.
void HttpManager::Runners::Start(HttpInfo info)
{
    auto runner = std::make_unique<HttpManager>();
    runner->name = "HttpTask" + NetTime::Now().ToString();
    engine::HttpRequest request;
    request.method = info._type;
    request.headers = info._headers;
    if (info._type == "POST")
    {
        request.url = info._url;
        if (!info._byteData.empty())
        {
            request.body = info._byteData;
            request.contentType = "application/octet-stream";
        }
        else
        {
            request.body = engine::FormEncode(info._formData);
            request.contentType = "application/x-www-form-urlencoded";
        }
    }
    else
    {
        request.url = WithQuery(info._url, info._formData);
    }
    // Moved only after the request was built from it; the callback later gets a pointer to this
    // stored HttpInfo.
    runner->_currentHttpInfo = std::move(info);
    runner->_currentWWWTask = Transport().Start(request);
    runner->_currentTime = 0.0f;
    runner->_startedAt = Transport().Seconds();
    runners.push_back(std::move(runner));
    stats.inFlight = static_cast<int>(runners.size());
}

void HttpManager::Runners::Update()
{
    if (runners.empty())
    {
        return;
    }
    // Callbacks may start new requests: collect the finished runners first, then report.
    std::vector<std::unique_ptr<HttpManager>> finished;
    std::vector<std::unique_ptr<HttpManager>> timedOut;
    for (auto& [id, result] : Transport().Poll())
    {
        auto it = std::find_if(runners.begin(), runners.end(),
                               [id = id](const auto& r) { return r->_currentWWWTask == id; });
        if (it == runners.end())
        {
            continue;
        }
        (*it)->_currentHttpInfo.error = std::move(result.error);
        (*it)->_currentHttpInfo.text = std::move(result.body);
        finished.push_back(std::move(*it));
        runners.erase(it);
    }
    // Time-outs count wall time: under the console's advance a second of play takes a moment, and a
    // local server answering in 100 ms must not time out.
    const double now = Transport().Seconds();
    // This runs after the poll, so a result that came in the same frame as the limit still counts
    // as an answer: its runner has already left the list.
    for (auto it = runners.begin(); it != runners.end();)
    {
        (*it)->_currentTime = static_cast<float>(now - (*it)->_startedAt);
        if ((*it)->_currentTime >= (*it)->_currentHttpInfo._timeOut)
        {
            Transport().Abort((*it)->_currentWWWTask);
            timedOut.push_back(std::move(*it));
            it = runners.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // Set before the callbacks, which may read the stats or start requests; Start sets the count
    // again for each new one.
    stats.inFlight = static_cast<int>(runners.size());
    for (auto& r : finished)
    {
        r->_currentTime = -1.0f;
        ++stats.exchanges;
        // An error such as "HTTP 500" still counts as reached, because the server answered. A
        // later success leaves lastError as it was, so that text can be older than this flag.
        stats.lastReached =
            r->_currentHttpInfo.error.empty() || r->_currentHttpInfo.error.rfind("HTTP ", 0) == 0;
        if (!r->_currentHttpInfo.error.empty())
        {
            stats.lastError = r->_currentHttpInfo._url + ": " + r->_currentHttpInfo.error;
        }
        if (r->_currentHttpInfo.callbackDel)
        {
            // The HttpInfo is destroyed when Update returns, so a callback must copy what it wants
            // to keep.
            r->_currentHttpInfo.callbackDel(&r->_currentHttpInfo);
        }
    }
    for (auto& r : timedOut)
    {
        r->_currentTime = -1.0f;
        ++stats.exchanges;
        stats.lastReached = false;
        // The limit is cut to whole seconds for the text: 2.5 is reported as 2 s.
        stats.lastError = r->_currentHttpInfo._url + ": no answer within " +
                          std::to_string(static_cast<int>(r->_currentHttpInfo._timeOut)) + " s";
        if (r->_currentHttpInfo.callbackDel)
        {
            r->_currentHttpInfo.callbackDel(nullptr);
        }
    }
}

} // namespace Com::Orvane::Core
