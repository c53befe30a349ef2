/*
 * Runs HTTP requests side by side on one libcurl multi handle, without waiting for replies, and
 * encodes text for URLs and form bodies. Start files a transfer under a new id; Poll drives all
 * transfers and hands back the finished ones as id and result. Both work on one map, whose entries
 * own the request, curl handle and reply until Poll reports them or Abort drops them. Transfers
 * advance only inside Start and Poll, so the caller must keep polling.
 */
#include "engine/net/HttpTransport.h"

#include <curl/curl.h>
#include <map>

namespace engine {

std::string UrlEncode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
    {
        // Bytes from 0x80 up may be negative as plain char, which would make the shift below index
        // outside kHex. Each byte of a UTF-8 character is escaped by itself: C3 A9 becomes %C3%A9.
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~')
        {
            out += ch;
        }
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Joins the pairs in their given order: {"a", "1 2"} and {"b", "x&y"} become a=1%202&b=x%26y.
// Spaces turn into %20, not a plus sign.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string out;
    for (const auto& [key, value] : fields)
    {
        if (!out.empty())
        {
            out += '&';
        }
        out += UrlEncode(key) + "=" + UrlEncode(value);
    }
    return out;
}

namespace {

// Generous: the runners time requests out by frame time long before this; it only frees a
// transfer that frames no longer watch (a paused app).
constexpr long kTransferLimitSeconds = 120;

// Curl calls this once per received chunk, so the body is appended to. Returning any other number
// than the bytes given would make curl fail the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

class CurlTransport : public HttpTransport
{
  public:
    CurlTransport()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }
    ~CurlTransport() override
    {
        for (auto& [id, t] : m_transfers)
        {
            curl_multi_remove_handle(m_multi, t.easy);
            curl_easy_cleanup(t.easy);
        }
        curl_multi_cleanup(m_multi);
    }

    std::uint64_t Start(const HttpRequest& request) override
    {
        std::uint64_t id = ++m_next;
        Transfer& t = m_transfers[id];
        t.request = request;
        t.easy = curl_easy_init();
        if (!t.easy)
        {
            // The caller still gets an id; the failure reaches it through the next Poll, like any
            // other result.
            t.failedAtStart = "cannot start a transfer";
            return id;
        }
        curl_easy_setopt(t.easy, CURLOPT_URL, t.request.url.c_str());
        // Curl keeps the addresses of the body and error buffer set here, so they must lie in the
        // map entry and not in locals.
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t.body);
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT, kTransferLimitSeconds);
        // Replies of 400 and above count as completed transfers, so their body is collected too;
        // Poll turns the status into an error.
        curl_easy_setopt(t.easy, CURLOPT_FAILONERROR, 0L);
        // The id travels with the handle, so Poll can find the map entry from curl's message.
        curl_easy_setopt(t.easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        if (request.method == "POST")
        {
            curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
            // Curl doesn't copy the post data, so it points into the stored request, not the
            // caller's. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.request.body.data());
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.request.body.size()));
            t.headers = curl_slist_append(t.headers, ("Content-Type: " + request.contentType).c_str());
        }
        for (const auto& [name, value] : request.headers)
        {
            t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
        }
        if (t.headers)
        {
            curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
        }
        curl_multi_add_handle(m_multi, t.easy);
        int running = 0;
        // Gets the transfer going at once instead of at the next Poll.
        curl_multi_perform(m_multi, &running);
        return id;
    }

    // An aborted id is never reported by Poll; an unknown or already reported one is ignored.
    void Abort(std::uint64_t id) override
    {
        auto it = m_transfers.find(id);
        if (it == m_transfers.end())
        {
            return;
        }
        Release(it->second);
        m_transfers.erase(it);
    }

    std::vector<std::pair<std::uint64_t, HttpResult>> Poll() override
    {
        std::vector<std::pair<std::uint64_t, HttpResult>> done;
        // Transfers that failed at the start never joined the multi handle, so curl has no message
        // for them and they are gathered here.
        for (auto it = m_transfers.begin(); it != m_transfers.end();)
        {
            if (!it->second.failedAtStart.empty())
            {
                done.push_back({it->first, HttpResult{it->second.failedAtStart, 0, ""}});
                Release(it->second);
                it = m_transfers.erase(it);
            }
            else
            {
                ++it;
            }
        }
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left))
        {
            if (msg->msg != CURLMSG_DONE)
            {
                continue;
            }
            void* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv));
            auto it = m_transfers.find(id);
            if (it == m_transfers.end())
            {
                continue;
            }
            Transfer& t = it->second;
            HttpResult r;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
            if (msg->data.result != CURLE_OK)
            {
                // The buffer holds the more detailed text, but curl may leave it empty; then the
                // general text for the code is used.
                r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(msg->data.result);
            }
            else if (r.status >= 400)
            {
                // The answer's envelope still says what went wrong; keep the body for the caller's log.
                r.error = "HTTP " + std::to_string(r.status);
            }
            r.body = std::move(t.body);
            done.push_back({id, std::move(r)});
            // Removing the handle invalidates msg, so its result must be read before this. Curl
            // must also let go of the entry before it is erased.
            Release(t);
            m_transfers.erase(it);
        }
        return done;
    }

    std::size_t InFlight() const override { return m_transfers.size(); }

  private:
    struct Transfer
    {
        HttpRequest request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        std::string failedAtStart;
        char errorText[CURL_ERROR_SIZE] = {};
    };
    // The header list is freed only after the easy handle that uses it is gone. An entry without a
    // handle passes through unharmed.
    void Release(Transfer& t)
    {
        if (t.easy)
        {
            curl_multi_remove_handle(m_multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }

    CURLM* m_multi = nullptr;
    // Map nodes stay in place as others come and go, which the pointers given to curl rely on; a
    // vector could move them.
    std::map<std::uint64_t, Transfer> m_transfers;
    std::uint64_t m_next = 0;
};

} // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport()
{
    return std::make_unique<CurlTransport>();
}

} // namespace engine
