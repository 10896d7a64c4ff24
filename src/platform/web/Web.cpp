/*
 * Runs HTTP requests through libcurl without blocking the frame. Each request waits in a list that
 * the system pumps at the start of a frame, and its callback runs from there once the transfer has
 * ended. A flag shared by the caller's handle, the list entry and the callback says whether the
 * request is still wanted; clearing it cancels. Pictures take a further step through a job for
 * decoding, while the blocking call bypasses the list altogether. The system must exist before a
 * non-blocking request is sent.
 */
#include "platform/web/Web.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Jobs.h"

namespace korvo::Web {
namespace {

/// One request as the HTTP library sees it.
class Transfer {
 public:
  Transfer(const std::string& url, const Options& options) {
    // The append usually returns the same head it was given, so ownership is released first;
    // otherwise reset would free the list it is about to hold.
    for (const std::string& header : options.headers)
      headers.reset(curl_slist_append(headers.release(), header.c_str()));
    // Whatever follows a zero byte would be dropped unseen, so such an address is no address.
    curl_easy_setopt(Handle(), CURLOPT_URL, url.find('\0') == std::string::npos ? url.c_str() : "");
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, redirects included: 15 s becomes 15000 ms.
    curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
    // Refuses a reply whose announced length is too large; Receive holds the limit when no length
    // is announced.
    curl_easy_setopt(Handle(), CURLOPT_MAXFILESIZE, static_cast<long>(kLargestReply));
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, &body);
    if (url.starts_with("http://127.") || url.starts_with("http://localhost"))
      curl_easy_setopt(Handle(), CURLOPT_PROXY, "");
  }
  // The library holds the address of `body`, so a Transfer must stay where it was built; Pending
  // therefore keeps it behind a pointer.
  Transfer(const Transfer&) = delete;

  CURL* Handle() const { return handle.get(); }

  // Call once, after the transfer has ended, since it moves the body out. A 404 keeps its body and
  // gets the error "HTTP 404"; a transport failure leaves the status 0.
  Reply Finish(CURLcode result) {
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(body),
            status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, std::string* body) {
    // Taking fewer bytes than offered makes the library abort the transfer with a write error. A
    // body of exactly the limit still passes.
    if (body->size() + count > kLargestReply) return 0;
    body->append(bytes, count);
    return count;
  }

  // Declared before the handle so that it is destroyed after it: the library uses this list
  // without copying it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
  std::string body;
};

struct Pending {
  std::unique_ptr<Transfer> transfer;
  Ref<const Living> owner;
  // Tells a request made without an owner from one whose owner has gone, as `owner` is null in
  // both cases.
  bool owned;
  std::shared_ptr<bool> running;
  std::function<void(Reply)> deliver;
  std::optional<CURLcode> result;

  bool Wanted() const { return *running && (!owned || owner); }
};

class WebSystem : public System {
 public:
  static inline WebSystem* current = nullptr;

  explicit WebSystem(const EngineOptions& options) : window(options.window) { current = this; }
  ~WebSystem() override {
    for (Pending& request : pending) Drop(request);
    current = nullptr;
  }

  void Add(Pending request) {
    curl_multi_add_handle(multi.get(), request.transfer->Handle());
    pending.push_back(std::move(request));
  }

  void BeginFrame() override {
    if (pending.empty()) return;
    Pump();
    for (auto next = pending.begin(); next != pending.end();) {
      if (next->Wanted() && !next->result) {
        ++next;
        continue;
      }
      // Taken off the list before its callback runs, so the callback may start new requests; a
      // std::list keeps `next` valid meanwhile.
      Pending request = std::move(*next);
      next = pending.erase(next);
      // Still wanted here means the result is set, because wanted requests without one were
      // skipped above.
      if (request.Wanted()) {
        curl_multi_remove_handle(multi.get(), request.transfer->Handle());
        Guarded([&] { request.deliver(request.transfer->Finish(*request.result)); });
      } else {
        Drop(request);
      }
    }
  }

 private:
  void Drop(Pending& request) {
    curl_multi_remove_handle(multi.get(), request.transfer->Handle());
    *request.running = false;
  }

  void Pump() {
    // Simulated time would otherwise run away from the network.
    if (!window) curl_multi_poll(multi.get(), nullptr, 0, 20, nullptr);
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    // The result is copied out now because removing the handle from `multi` invalidates the
    // message.
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &count))
      for (Pending& request : pending)
        if (request.transfer->Handle() == message->easy_handle) request.result = message->data.result;
  }

  const bool window;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
  std::list<Pending> pending;
};

/// `deliver` clears `running` when the request is over for its caller.
Request Send(const std::string& url, const Living* owner, const Options& options,
             const std::shared_ptr<bool>& running, std::function<void(Reply)> deliver) {
  Pending request{nullptr, owner, owner != nullptr, running, std::move(deliver)};
  request.transfer = std::make_unique<Transfer>(url, options);
  WebSystem::current->Add(std::move(request));
  return Request(running);
}

PictureReply ToPicture(const Reply& reply) {
  if (!reply.Ok()) return {.missing = reply.status == 404 || reply.status == 410, .error = reply.error};
  auto picture = Picture::Decode(reply.body);
  // An answer that arrived but does not decode counts as missing too, unlike a timeout or a 500.
  if (!picture) return {.missing = true, .error = "The reply is not a usable picture"};
  return {.texture = Texture::From(std::move(*picture))};
}

}  // namespace

Request Get(const std::string& url, const Living* owner, std::function<void(const Reply&)> done,
            const Options& options) {
  auto running = std::make_shared<bool>(true);
  return Send(url, owner, options, running, [running, done = std::move(done)](const Reply& reply) {
    *running = false;
    done(reply);
  });
}

Request GetPicture(const std::string& url, const Living* owner, std::function<void(const PictureReply&)> done,
                   const Options& options) {
  auto running = std::make_shared<bool>(true);
  auto picture = std::make_shared<PictureReply>();
  // BeginFrame checked the owner before the decoding began, so it is checked again here. `running`
  // stays true until this point, which lets Cancel still take effect during decoding.
  auto finish = [running, picture, owned = owner != nullptr, alive = Ref(owner), done = std::move(done)] {
    if (std::exchange(*running, false) && (!owned || alive)) done(*picture);
  };
  return Send(url, owner, options, running, [picture, finish](Reply reply) {
    Jobs::Run(
        nullptr, [picture, reply = std::move(reply)] { *picture = ToPicture(reply); }, finish);
  });
}

Reply GetNow(const std::string& url, const Options& options) {
  Transfer transfer(url, options);
  return transfer.Finish(curl_easy_perform(transfer.Handle()));
}

std::unique_ptr<System> MakeSystem(const EngineOptions& options) {
  return std::make_unique<WebSystem>(options);
}

}  // namespace korvo::Web
