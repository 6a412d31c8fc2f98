#include "simulator/simulator.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <sys/eventfd.h>
#include <unistd.h>

namespace tessmark::sim {

Simulator::Simulator(const Options& options)
    : device_(options),
      path_(device_.line().terminal().path()),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ < 0) {
        throw std::system_error(errno, std::generic_category(), "making an event descriptor");
    }
    thread_ = std::thread([this] { run(); });
}

Simulator::~Simulator() {
    with([this](Device&) { stopping_ = true; });
    thread_.join();
    close(wake_);
}

bool Simulator::wait_until(const std::function<bool(Device&)>& condition,
                           std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return condition(device_); });
}

State Simulator::state() {
    return with([](Device& device) { return device.state(); });
}

Record Simulator::record() {
    return with([](Device& device) { return device.record(); });
}

int Simulator::count(const Bytes& prefix) {
    const auto commands = record().commands;
    return std::count_if(commands.begin(), commands.end(), [&](const Received& command) {
        return !carries_file_data(command.step) && begins_with(command.data, prefix);
    });
}

Bytes Simulator::last_download() {
    return with([](Device& device) {
        const auto& downloads = device.record().downloads;
        return downloads.empty() ? Bytes() : downloads.back().image;
    });
}

void Simulator::add_fault(Fault fault) {
    with([&](Device& device) { device.faults().add(std::move(fault)); });
}

void Simulator::clear_faults() {
    with([](Device& device) { device.faults().clear(); });
}

bool Simulator::wait_for_fault(int times) {
    return wait_until([&](Device& device) { return device.faults().struck() >= times; });
}

void Simulator::unplug() {
    with([](Device& device) { device.unplug(); });
}

void Simulator::replug() {
    with([](Device& device) { device.replug(); });
}

bool Simulator::host_has_port_open() {
    return with([](Device& device) { return device.line().terminal().host_has_it_open(); });
}

std::string Simulator::command(const std::string& text) {
    return with([&](Device& device) { return device.obey(text); });
}

void Simulator::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        eventfd_t ignored = 0;
        eventfd_read(wake_, &ignored);
        device_.line().service();
        changed_.notify_all();
        device_.line().wait(wake_, lock);
    }
}

void Simulator::stir() {
    eventfd_write(wake_, 1);
    changed_.notify_all();
}

}  // namespace tessmark::sim
