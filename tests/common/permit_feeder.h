#pragma once

// A worker thread that posts data for a window's road, one post for each permit it is given, so
// that a producer never laps the display thread that grants the permits.

#include <QSemaphore>

#include <atomic>
#include <functional>
#include <thread>

class permit_feeder
{
public:
    // `post` runs on the worker thread, once per permit, with the post's number from 1.
    explicit permit_feeder(std::function<void(int)> post) : post(std::move(post)) {}
    ~permit_feeder() { stop(); }
    permit_feeder(const permit_feeder &) = delete;
    permit_feeder &operator=(const permit_feeder &) = delete;

    void start(int posts_ahead)
    {
        permits.release(posts_ahead);
        worker = std::thread([this] { run(); });
    }
    void allow_one() { permits.release(); }
    void stop()
    {
        stopping = true;
        permits.release();
        if (worker.joinable())
            worker.join();
    }

private:
    void run()
    {
        for (int number = 1;; ++number) {
            permits.acquire();
            if (stopping)
                return;
            post(number);
        }
    }

    std::function<void(int)> post;
    QSemaphore permits;
    std::atomic<bool> stopping{false};
    std::thread worker;
};
