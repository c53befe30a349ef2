/*
 * Accepts TCP connections, reads HTTP requests from them and answers through the handler routed
 * for the method and path, or through the refusal handler when there is none to run. The thread
 * inside Run accepts newcomers and admits them under the total and per-address limits; an admitted
 * connection then lives on a strand of one socket context, cycling through waiting, reading,
 * handling and writing. Its pending callbacks hold the shared pointer that keeps it alive. The
 * counts and the idle list are shared by the accepting thread and the socket threads, guarded by
 * one mutex. Routes and the refusal handler are read without a lock, so set them before Run, and
 * Run needs a successful Bind.
 */
#include "server/HttpServer.h"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <iostream>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lapserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Answers -1 for a character that is not a hex digit, which Decode uses to tell a real escape from
// a stray '%'.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

// Undoes form encoding: "%41" becomes 4 * 16 + 1 = 65, 'A'. A '%' without two hex digits after it
// is copied as it stands, so "100%" and "%zz" come through unchanged instead of failing the
// request.
std::string Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c == '+')
        {
            out += ' ';
        }
        else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0)
        {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        }
        else
        {
            out += c;
        }
    }
    return out;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
    {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes above 127 are where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

// Splits on '&' and '=' before decoding, so an escaped "%26" or "%3D" ends up inside a value
// rather than cutting it. "a=1&&b" gives a = "1" and b = "": the empty piece is skipped, and a
// name without '=' gets an empty value.
void ParseForm(const std::string& text, std::unordered_map<std::string, std::string>& into)
{
    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        std::string_view pair(text.data() + start, end - start);
        if (!pair.empty())
        {
            auto eq = pair.find('=');
            std::string key = Decode(pair.substr(0, eq));
            std::string value = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
            // emplace leaves an existing key alone, so the first value wins, also across calls
            // that fill the same map.
            into.emplace(std::move(key), std::move(value));
        }
        // After the last pair end is text.size(), so start becomes size + 1 and the loop ends.
        start = end + 1;
    }
}

class Connection;

// The state behind HttpServer, used by its connections through a plain reference. Member order
// matters: destroying the socket contexts drops their pending callbacks and with them the last
// connections, whose destructors still lock the mutex and update the counts, so those must stay
// declared before the contexts.
struct HttpServer::Impl
{
    // Without workers an idle pool of one thread stays; the handlers run on the socket threads.
    explicit Impl(HttpLimits l) : limits(l), workers(std::max<std::size_t>(1, l.workers)) {}

    HttpLimits limits;
    std::map<std::pair<std::string, std::string>, HttpHandler> routes;
    HttpRefusalHandler refusal;

    // The connections' bookkeeping: how many are open, per address, and the idle ones, longest idle
    // first, so pressure closes those before any that is at work.
    struct IdleEntry
    {
        // Weak, so being listed as idle does not keep a connection alive.
        std::weak_ptr<Connection> conn;
        std::string peer;
    };
    mutable std::mutex mutex;
    std::size_t open = 0;
    std::unordered_map<std::string, std::size_t> perAddress;
    std::list<IdleEntry> idle;
    std::size_t refused = 0;
    std::size_t evicted = 0;

    // The acceptor and its timer; each connection lives on one of `sockets`, each run by a thread
    // of its own, so the threads do not contend for one scheduler's lock on every read and write.
    // (Declared first so that they outlive the acceptor's context: a pending accept holds a socket
    // of one of them.)
    std::vector<std::unique_ptr<asio::io_context>> sockets;
    asio::io_context io;
    std::atomic<std::size_t> nextSockets{0};
    asio::io_context& SocketContext()
    {
        // Deals connections out in turn: with 3 contexts they go to 0, 1, 2, 0 and so on. Reading
        // `sockets` here takes no lock, so Run fills it before the first accept.
        return sockets.empty() ? io : *sockets[nextSockets++ % sockets.size()];
    }
    std::optional<tcp::acceptor> acceptor;
    asio::steady_timer acceptRetry{io};
    asio::thread_pool workers;

    void Accept();
    void Admit(tcp::socket socket);
    void Refuse(tcp::socket& socket);
    // Closes the longest idle connection (of `peer` when given); false when none is idle.
    bool EvictIdle(const std::string* peer);
    void Handle(const HttpRequest& req, HttpResponse& res);
};

// One client connection, going round from WaitForRequest to ReadRequest, OnRead, the handler and
// Write, and back again while it is kept alive. At most one read or write is pending at a time.
// Admit has already counted it in `open` and `perAddress` when it is constructed; Unregister takes
// it out again.
class Connection : public std::enable_shared_from_this<Connection>
{
  public:
    Connection(HttpServer::Impl& server, tcp::socket socket, std::string peer)
        : m_server(server), m_stream(std::move(socket)), m_peer(std::move(peer))
    {
    }
    // Covers a connection dropped without Close, for instance when its context is destroyed with
    // callbacks still queued; after a Close it does nothing.
    ~Connection() { Unregister(); }

    void Start() { WaitForRequest(true); }

    // Called on the connection's own strand: a pending wait ends with an error and closes it.
    void Evict()
    {
        beast::error_code ec;
        m_stream.socket().shutdown(tcp::socket::shutdown_both, ec);
        m_stream.close();
    }
    auto Executor() { return m_stream.get_executor(); }
    std::list<HttpServer::Impl::IdleEntry>::iterator idleIt;
    // True exactly while idleIt points at a live list entry. Both are guarded by the server's
    // mutex, since EvictIdle changes them from the accepting thread.
    bool isIdle = false;

  private:
    void WaitForRequest(bool first)
    {
        // The last read may have taken in the start of the next request too. Those bytes will not
        // arrive on the socket again, so waiting for more could stall a client that has already
        // sent everything.
        if (m_buffer.size() > 0)
        {
            ReadRequest();
            return;
        }
        MarkIdle(true);
        // A fresh connection must start its request within the deadline; a kept-alive one may wait
        // longer for its player's next request.
        m_stream.expires_after(first ? m_server.limits.requestDeadline : m_server.limits.idleTimeout);
        m_stream.async_read_some(m_buffer.prepare(4096),
                                 [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                     // The bytes read here stay in m_buffer, where the parser
                                     // finds them first; without the commit the request would lose
                                     // its beginning.
                                     self->m_buffer.commit(n);
                                     self->MarkIdle(false);
                                     if (ec)
                                     {
                                         self->Close();
                                         return;
                                     }
                                     self->ReadRequest();
                                 });
    }

    void ReadRequest()
    {
        // Needed for the path that skips the wait; after a wait the connection is already off the
        // idle list and this does nothing.
        MarkIdle(false);
        // A parser handles a single message, so each request gets a fresh one.
        m_parser.emplace();
        m_parser->body_limit(m_server.limits.maxBody);
        m_parser->header_limit(static_cast<std::uint32_t>(m_server.limits.maxHeader));
        // One deadline for the whole request, however its bytes trickle in.
        m_stream.expires_after(m_server.limits.requestDeadline);
        http::async_read(
            m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec)
    {
        // The client has left, ran out of time or was evicted, so nobody is waiting for an answer
        // and the connection closes silently.
        if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
            ec == asio::error::operation_aborted)
        {
            Close();
            return;
        }
        if (ec)
        {
            HttpRequest req;
            req.peer = m_peer;
            HttpResponse res;
            bool tooLarge = ec == http::error::body_limit || ec == http::error::buffer_overflow ||
                            ec == http::error::header_limit;
            res.status = tooLarge ? 413 : 400;
            if (m_server.refusal)
            {
                m_server.refusal(tooLarge ? HttpRefusal::TooLarge : HttpRefusal::Malformed, req, res);
            }
            // Closes after the answer: the rest of the bad request may still be in the stream, and
            // its bytes would be taken for the next request.
            Write(std::move(res), false);
            return;
        }
        const auto& msg = m_parser->get();
        auto req = std::make_shared<HttpRequest>();
        req->method = std::string(msg.method_string());
        std::string_view target(msg.target().data(), msg.target().size());
        auto q = target.find('?');
        // The path is kept as sent, without decoding escapes, and routes are compared with that
        // text.
        req->path = std::string(target.substr(0, q));
        if (q != std::string_view::npos)
        {
            // The query is parsed before the body, so for "/p?a=1" with the form body "a=2" the
            // handler sees a = "1".
            ParseForm(std::string(target.substr(q + 1)), req->params);
        }
        for (const auto& field : msg)
        {
            req->headers.emplace(
                Lower(std::string_view(field.name_string().data(), field.name_string().size())),
                std::string(field.value()));
        }
        // Compares only the beginning of the content type, so "application/x-www-form-urlencoded;
        // charset=utf-8" counts as a form too.
        if (req->method == "POST" &&
            Lower(req->get_header_value("content-type")).rfind("application/x-www-form-urlencoded", 0) == 0)
        {
            ParseForm(msg.body(), req->params);
        }
        req->peer = m_peer;
        // Read before handling: an HTTP/1.1 request keeps the connection unless it says
        // "Connection: close", an HTTP/1.0 one only when it asks to.
        bool keepAlive = msg.keep_alive();
        // The request deadline ends here; the handler's own time is not limited, and Write sets a
        // new deadline for sending.
        m_stream.expires_never();
        if (m_server.limits.workers == 0)
        {
            // Run here: the socket threads are many, and a request that waits on the database holds
            // only its own thread while the others go on serving every connection.
            HttpResponse res;
            m_server.Handle(*req, res);
            Write(std::move(res), keepAlive);
            return;
        }
        // The handler may wait on the database: off the socket threads, back onto this strand after.
        asio::post(m_server.workers, [self = shared_from_this(), req, keepAlive] {
            HttpResponse res;
            self->m_server.Handle(*req, res);
            // The stream belongs to the strand, so the worker hands the response back instead of
            // writing it itself. The captured `self` keeps the connection alive through both
            // hand-overs.
            asio::post(self->m_stream.get_executor(), [self, res = std::move(res), keepAlive]() mutable {
                self->Write(std::move(res), keepAlive);
            });
        });
    }

    // The response is kept in m_res because async_write works on it by reference until it
    // completes; a local one would be gone by then.
    void Write(HttpResponse res, bool keepAlive)
    {
        m_res = {};
        m_res.version(11);
        m_res.result(static_cast<unsigned>(res.status));
        m_res.set(http::field::content_type, res.contentType);
        m_res.keep_alive(keepAlive);
        m_res.body() = std::move(res.body);
        // Sets Content-Length from the body, so it must follow the body's assignment; a kept-alive
        // client needs the length to know where the answer ends.
        m_res.prepare_payload();
        m_stream.expires_after(m_server.limits.requestDeadline);
        http::async_write(m_stream, m_res,
                          [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                              if (ec || !keepAlive)
                              {
                                  self->Close();
                                  return;
                              }
                              self->WaitForRequest(false);
                          });
    }

    // Safe to repeat: a call that changes nothing returns early. That matters after an eviction,
    // where EvictIdle has already erased the entry and cleared isIdle, so idleIt must not be
    // erased again.
    void MarkIdle(bool idle)
    {
        std::lock_guard lock(m_server.mutex);
        if (idle == isIdle || m_unregistered)
        {
            return;
        }
        if (idle)
        {
            // Added at the end, which keeps the longest idle at the front, where EvictIdle starts.
            // List iterators stay valid while other entries come and go, so idleIt can be stored.
            idleIt = m_server.idle.insert(m_server.idle.end(), {weak_from_this(), m_peer});
        }
        else
        {
            m_server.idle.erase(idleIt);
        }
        isIdle = idle;
    }

    void Close()
    {
        beast::error_code ec;
        m_stream.socket().shutdown(tcp::socket::shutdown_both, ec);
        m_stream.close();
        Unregister();
    }

    // Gives back the connection's place in the counts once, whichever of Close and the destructor
    // comes first; a second decrement would let in more connections than the limits allow.
    void Unregister()
    {
        std::lock_guard lock(m_server.mutex);
        if (m_unregistered)
        {
            return;
        }
        m_unregistered = true;
        if (isIdle)
        {
            m_server.idle.erase(idleIt);
            isIdle = false;
        }
        --m_server.open;
        auto it = m_server.perAddress.find(m_peer);
        if (it != m_server.perAddress.end() && --it->second == 0)
        {
            // Dropping the entry at zero keeps the map from growing with each address that has
            // come and gone.
            m_server.perAddress.erase(it);
        }
    }

    HttpServer::Impl& m_server;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::string_body> m_res;
    std::string m_peer;
    bool m_unregistered = false;
};

// Runs on a socket thread or a worker, so several handlers may run at once. Method and path must
// match a route exactly.
void HttpServer::Impl::Handle(const HttpRequest& req, HttpResponse& res)
{
    auto it = routes.find({req.method, req.path});
    if (it == routes.end())
    {
        res.status = 404;
        if (refusal)
        {
            refusal(HttpRefusal::NoRoute, req, res);
        }
        return;
    }
    it->second(req, res);
}

void HttpServer::Impl::Accept()
{
    // The new socket is bound to a strand of a socket context, while this callback runs on the
    // acceptor's own context. The strand lets a posted eviction run in turn with the connection's
    // own callbacks.
    acceptor->async_accept(asio::make_strand(SocketContext()),
                           [this](beast::error_code ec, tcp::socket socket) {
                               // The acceptor was closed: returning without another Accept ends
                               // the loop.
                               if (ec == asio::error::operation_aborted || !acceptor->is_open())
                               {
                                   return;
                               }
                               if (ec)
                               {
                                   // Out of descriptors (or another passing failure): accepting again at once
                                   // would spin.
                                   acceptRetry.expires_after(std::chrono::milliseconds(50));
                                   acceptRetry.async_wait([this](beast::error_code) { Accept(); });
                                   return;
                               }
                               Admit(std::move(socket));
                               Accept();
                           });
}

bool HttpServer::Impl::EvictIdle(const std::string* peer)
{
    // Called with the mutex held.
    for (auto it = idle.begin(); it != idle.end(); ++it)
    {
        if (peer && it->peer != *peer)
        {
            continue;
        }
        // Null when the connection is already being destroyed and its destructor is waiting for
        // this mutex; it will erase its own entry, so the entry is left in place.
        auto conn = it->conn.lock();
        if (!conn)
        {
            continue;
        }
        // Taken off the idle list now, so the next newcomer does not pick it too.
        conn->isIdle = false;
        idle.erase(it);
        ++evicted;
        // Posted to the connection's strand because this is the accepting thread, and the stream
        // must not be touched from two threads. The connection stays in the counts until it
        // unregisters there.
        asio::post(conn->Executor(), [conn] { conn->Evict(); });
        return true;
    }
    return false;
}

// Answers 503 on the accepting thread before a Connection exists. No request has been read, so the
// refusal handler gets an empty one, and only the body and content type it sets are used. Admit
// calls this with the mutex held, so that handler must not call GetStats, which locks the same
// mutex.
void HttpServer::Impl::Refuse(tcp::socket& socket)
{
    HttpRequest req;
    HttpResponse res;
    res.status = 503;
    if (refusal)
    {
        refusal(HttpRefusal::Busy, req, res);
    }
    std::string answer =
        "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Type: " + res.contentType +
        "\r\nContent-Length: " + std::to_string(res.body.size()) + "\r\n\r\n" + res.body;
    beast::error_code ec;
    // Non-blocking with a single write, so a client that does not read cannot hold up the
    // accepting of others.
    socket.non_blocking(true, ec);
    socket.write_some(asio::buffer(answer), ec);
    socket.shutdown(tcp::socket::shutdown_both, ec);
    socket.close(ec);
}

void HttpServer::Impl::Admit(tcp::socket socket)
{
    beast::error_code ec;
    auto endpoint = socket.remote_endpoint(ec);
    if (ec)
    {
        return;
    }
    std::string peer = endpoint.address().to_string();
    {
        std::lock_guard lock(mutex);
        // The address's own limit comes first, so a client at its limit gives up one of its own
        // idle connections rather than somebody else's. With 32 open and none idle, the 33rd is
        // refused.
        if (perAddress[peer] >= limits.perAddress && !EvictIdle(&peer))
        {
            ++refused;
            Refuse(socket);
            return;
        }
        // An evicted connection is still counted until it has closed, so with a limit of 20000
        // `open` may read 20001 for a moment.
        if (open >= limits.maxConnections && !EvictIdle(nullptr))
        {
            ++refused;
            Refuse(socket);
            return;
        }
        // Counted under the same lock as the checks, and before the Connection exists, whose
        // Unregister takes both counts down again.
        ++open;
        ++perAddress[peer];
    }
    // Answers go out in more than one write; without this, delayed acknowledgements stall each.
    socket.set_option(tcp::no_delay(true), ec);
    std::make_shared<Connection>(*this, std::move(socket), std::move(peer))->Start();
}

HttpServer::HttpServer(HttpLimits limits) : m_impl(std::make_unique<Impl>(limits)) {}

HttpServer::~HttpServer()
{
    Stop();
    // Queued worker tasks use m_impl, so they must finish before it is destroyed. Nothing here
    // waits for Run, so a thread inside it must have returned before the server is destroyed.
    m_impl->workers.join();
}

void HttpServer::Route(const std::string& method, const std::string& path, HttpHandler handler)
{
    m_impl->routes[{method, path}] = std::move(handler);
}

void HttpServer::OnRefusal(HttpRefusalHandler handler)
{
    m_impl->refusal = std::move(handler);
}

// Uses the first address the host resolves to. Once listening, the kernel queues clients, but they
// are not served until Run.
int HttpServer::Bind(const std::string& host, int port)
{
    beast::error_code ec;
    tcp::resolver resolver(m_impl->io);
    auto results = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, ec);
    if (ec || results.empty())
    {
        return -1;
    }
    tcp::endpoint endpoint = results.begin()->endpoint();
    tcp::acceptor acceptor(m_impl->io);
    acceptor.open(endpoint.protocol(), ec);
    if (!ec)
    {
        // Lets a restarted server bind its port again while old connections still linger in
        // TIME_WAIT.
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
        acceptor.bind(endpoint, ec);
    }
    // A wide backlog: players connecting together would otherwise wait out the kernel's SYN retries.
    if (!ec)
    {
        acceptor.listen(1024, ec);
    }
    if (ec)
    {
        return -1;
    }
    // Asked from the socket, since for port 0 the system has chosen the number.
    int bound = acceptor.local_endpoint(ec).port();
    m_impl->acceptor.emplace(std::move(acceptor));
    return ec ? -1 : bound;
}

// Blocks the calling thread, which runs the acceptor's context, while ioThreads further threads
// (at least one) run a socket context each.
bool HttpServer::Run()
{
    if (!m_impl->acceptor)
    {
        return false;
    }
    std::size_t count = std::max<std::size_t>(1, m_impl->limits.ioThreads);
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keep;
    for (std::size_t i = 0; i < count; ++i)
    {
        m_impl->sockets.push_back(std::make_unique<asio::io_context>(1));
        // The guard keeps a context's run() from returning while it has no connections; without it
        // a thread would end before its first one arrived.
        keep.push_back(asio::make_work_guard(*m_impl->sockets.back()));
    }
    m_impl->Accept();
    std::vector<std::thread> threads;
    for (auto& context : m_impl->sockets)
    {
        threads.emplace_back([&context] { context->run(); });
    }
    m_impl->io.run();
    // The guards would keep these contexts running for ever, so they are stopped explicitly. The
    // joins then wait for handlers still running on those threads.
    for (auto& context : m_impl->sockets)
    {
        context->stop();
    }
    for (auto& t : threads)
    {
        t.join();
    }
    return true;
}

void HttpServer::Stop()
{
    asio::post(m_impl->io, [this] {
        beast::error_code ec;
        if (m_impl->acceptor)
        {
            m_impl->acceptor->close(ec);
        }
    });
    // Makes io.run() return, whereupon Run stops the socket contexts and joins their threads; Stop
    // itself does not wait for that.
    m_impl->io.stop();
}

HttpServer::Stats HttpServer::GetStats() const
{
    // One lock for the four numbers, so they belong to the same moment.
    std::lock_guard lock(m_impl->mutex);
    return {m_impl->open, m_impl->idle.size(), m_impl->refused, m_impl->evicted};
}

} // namespace lapserver
