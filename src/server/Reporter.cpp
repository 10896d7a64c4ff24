/*
 * Runs one background thread that looks at the rooms, sends the directory a signed report when
 * their state changed or the period ran out, and adopts the slot in the signed answer. Start
 * launches Run, which calls Send with the mutex released; Stop sets the flag, wakes the thread and
 * joins it. The mutex guards the stop flag, while the slot and the last text sent are locals of
 * Run.
 */
#include "server/Reporter.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "server/Registry.h"

namespace korvo {

namespace {

using Clock = std::chrono::steady_clock;

int64_t WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// libcurl may deliver the data in several pieces, so each is appended. Returning less than it was
// given would abort the transfer.
size_t Keep(char* data, size_t size, size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  return size * count;
}

}  // namespace

Reporter::Reporter(ReporterOptions o, RoomServer& r) : options(std::move(o)), rooms(r) {}

Reporter::~Reporter() { Stop(); }

void Reporter::Start() {
  stopping = false;
  curl_global_init(CURL_GLOBAL_DEFAULT);    // before the thread, as it is not safe to do on two at once
  // Done before the thread starts, since afterwards it could overwrite a slot that Run had just
  // received.
  rooms.UseCodeSlot(RoomServer::kNoCodes);  // until the directory gives this server its slot
  thread = std::thread([this] { Run(); });
}

void Reporter::Stop() {
  // Without a running thread there is nothing to do, so the destructor can follow an explicit
  // Stop.
  if (!thread.joinable()) return;
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  // The mutex is released by now, as Run must take it again to see the flag. A report under way is
  // finished first, so this may wait for about options.timeout.
  thread.join();
}

// Gives a slot from 0 up, -1 when the directory answers 409, or -2 for other failures. Run gives
// up its slot only on -1.
int Reporter::Send(const RoomServer::Report& report, int slot) {
  std::string body = ReportText({options.publicAddress, options.publicPort, slot, WallMs(), report});
  std::string answer, headers;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return -2;
  std::string signature = std::string(kSignatureHeader) + ": " + Signature(options.secret, body);
  curl_slist* list = curl_slist_append(nullptr, "Content-Type: application/json");
  list = curl_slist_append(list, signature.c_str());
  list = curl_slist_append(list, "Expect:");  // the body is small: no wait for a go-ahead
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> held(list, &curl_slist_free_all);
  std::string url = options.directory + kReportPath;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
  // libcurl keeps this pointer without copying, so `body` must stay unchanged until the transfer
  // ends. These are also the exact bytes that were signed.
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Keep);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Keep);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &headers);
  long status = 0;
  if (curl_easy_perform(c) != CURLE_OK || curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK)
    return -2;
  if (status == 409) return -1;  // another server holds the slot: ask for a new one
  if (status != 200) return -2;
  // The answer is signed too, so that only the directory can hand out slots.
  curl_header* header = nullptr;
  // Index 0 and request -1 ask for the first such header of the last response. Its value belongs
  // to the curl handle, which must still be alive here.
  if (curl_easy_header(c, kSignatureHeader, 0, CURLH_HEADER, -1, &header) != CURLHE_OK ||
      !SignatureMatches(options.secret, answer, header->value))
    return -2;
  nlohmann::json json = nlohmann::json::parse(answer, nullptr, false);
  if (!json.is_object() || !json.contains("slot") || !json["slot"].is_number_integer()) return -2;
  int given = json["slot"].get<int>();
  return given >= 0 && given < RoomServer::kCodeSlots ? given : -2;
}

void Reporter::Run() {
  int slot = -1;
  std::string sent;  // what the last report that got through said, but for its time
  Clock::time_point due = Clock::now();
  bool reachable = true;
  std::unique_lock lock(mutex);
  while (!stopping) {
    lock.unlock();
    RoomServer::Report report = rooms.Snapshot();
    // A time of 0 keeps the clock out of the comparison; with the real time every look would seem
    // to be a change.
    std::string now = ReportText({options.publicAddress, options.publicPort, slot, 0, report});
    if (now != sent || Clock::now() >= due) {
      int answer = Send(report, slot);
      if (answer >= 0) {
        if (answer != slot) {
          spdlog::info("Reporting to {}; drawing room codes from slot {}", options.directory, answer);
          rooms.UseCodeSlot(answer);
          slot = answer;
        }
        // Built again because `now` may hold the old slot: after going from -1 to 3 it would
        // differ at the next look and cause a needless report.
        sent = ReportText({options.publicAddress, options.publicPort, slot, 0, report});
        due = Clock::now() + std::chrono::milliseconds(static_cast<int>(options.period * 1000));
        if (!reachable) spdlog::info("The directory at {} answers again", options.directory);
        reachable = true;
      } else {
        if (answer == -1) {
          spdlog::warn("Another room server holds slot {}; asking the directory for a new one", slot);
          slot = -1;
        } else if (reachable) {
          // Logged once per outage. The slot is kept, so new rooms can still draw codes from it
          // while the directory is away.
          spdlog::warn("The directory at {} does not take this server's reports", options.directory);
          reachable = false;
        }
        sent.clear();
        due = Clock::now() + std::chrono::milliseconds(500);
      }
    }
    lock.lock();
    // The predicate ends the wait early on Stop and ignores spurious wake-ups. With `look` at 0.1
    // the rooms are checked about every 100 ms.
    wake.wait_for(lock, std::chrono::milliseconds(static_cast<int>(options.look * 1000)),
                  [this] { return stopping; });
  }
}

}  // namespace korvo
