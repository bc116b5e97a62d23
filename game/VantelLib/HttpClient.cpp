/*
 * Runs each download on its own thread and hands results back on the frame loop. get starts a Job
 * and lists it, run fills in the response on the worker, and deliver, polled every frame, joins
 * finished workers and calls their callbacks. The job list has no lock, so get and pending belong
 * on the frame loop's thread; workers touch only their own Job.
 */
#include "VantelLib/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/app/App.h"
#include "engine/storage/Storage.h"

namespace VantelLib::HttpClient {
namespace {

struct Job {
    std::string url;
    long timeoutMs = 0;
    std::optional<std::filesystem::path> toFile;
    std::function<void(const Response&)> done;
    Response response;
    // Atomic because the worker sets it while the frame loop reads it; the response may be read
    // only once it is true.
    std::atomic<bool> finished{false};
    std::thread worker;
};

size_t collect(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    // Returning any other count would make libcurl abort the transfer.
    return size * n;
}

void run(Job& job) {
    Response r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.networkError = true;
        r.error = "curl unavailable";
    } else {
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        // Keeps libcurl from using signals for timeouts, which do not work with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
        CURLcode rc = curl_easy_perform(curl);
        // An HTTP error such as 404 is still CURLE_OK, so it arrives with its status and no
        // networkError. A failed transfer drops the partial body.
        if (rc != CURLE_OK) {
            r.networkError = true;
            r.error = curl_easy_strerror(rc);
            r.body.clear();
        } else {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        }
        curl_easy_cleanup(curl);
    }
    // The file is written on the worker, so a slow disk does not hold up a frame; the callback
    // then gets an empty body.
    if (!r.networkError && job.toFile) {
        if (!eng::storage::writeFileAtomic(job.toFile->string(), r.body)) {
            r.networkError = true;
            r.error = "cannot write the file";
        }
        r.body.clear();
    }
    job.response = std::move(r);
    // Must come last: it publishes the response to the frame loop.
    job.finished = true;
}

// Owned by the app: its end waits for the workers (each bounded by its time limit).
struct Workers {
    std::vector<std::shared_ptr<Job>> jobs;
    eng::Subscription poll;
    ~Workers() {
        for (auto& j : jobs)
            if (j->worker.joinable()) j->worker.join();
    }
};
Workers& workers() { return eng::app().service<Workers>(); }

void deliver() {
    auto& w = workers();
    // Finished jobs leave the list before any callback runs, because a callback may call get, and
    // adding to the vector during erase_if would invalidate its iterators.
    std::vector<std::shared_ptr<Job>> ready;
    std::erase_if(w.jobs, [&](const std::shared_ptr<Job>& j) {
        if (!j->finished) return false;
        j->worker.join();
        ready.push_back(j);
        return true;
    });
    for (auto& j : ready)
        if (j->done) j->done(j->response);
}

}  // namespace

bool get(const std::string& url, double timeoutMs, std::function<void(const Response&)> done,
         std::optional<std::filesystem::path> toFile) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Written as a negation so that NaN is refused too.
    if (url.empty() || !(timeoutMs > 0)) return false;
    auto& w = workers();
    if (!w.poll.active()) w.poll = eng::app().enterFrame.subscribe([](eng::FrameEvent&) { deliver(); });
    auto job = std::make_shared<Job>();
    job->url = url;
    job->timeoutMs = static_cast<long>(timeoutMs);
    job->toFile = std::move(toFile);
    job->done = std::move(done);
    try {
        job->worker = std::thread([job] { run(*job); });
    } catch (const std::system_error&) {
        // On false, done is never called; the caller has to report the failure itself.
        return false;
    }
    w.jobs.push_back(std::move(job));
    return true;
}

// Includes jobs that have finished but wait for the next frame's deliver.
std::size_t pending() { return workers().jobs.size(); }

}  // namespace VantelLib::HttpClient
