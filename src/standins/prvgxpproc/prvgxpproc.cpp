#include "standins/prvgxpproc/prvgxpproc.h"

#include <cstddef>
#include <exception>
#include <mutex>

#include "standins/prvgxpproc/cipher/key_agreement.h"
#include "standins/prvgxpproc/halves.h"
#include "standins/prvgxpproc/host_link.h"

using namespace tessmark::egxp;

static_assert(sizeof(EGXPCommandRecord) == 544 && offsetof(EGXPCommandRecord, response) == 286);
static_assert(sizeof(EGXPKeyRecord) == 64 && offsetof(EGXPKeyRecord, negotiated_key) == 48);

namespace {

std::mutex link_mutex;
HostLink host_link;

/// 1 when `action` says true. No exception may cross into the caller.
template <class Action>
int32_t attempt(Action action) noexcept {
    try {
        const std::lock_guard lock(link_mutex);
        return action() ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void fill(EGXPCommandRecord& record, const Response& response) {
    tessmark::ByteEditor bytes(record.response);
    bytes.fill(0, bytes.length(), 0);
    bytes.set_bytes(0, response.data);
    record.response_length = static_cast<uint8_t>(response.data.size());
    record.response_status = response.status;
}

int32_t open_port(EGXPCommandRecord* record) {
    return attempt([&] {
        const auto failure = host_link.open(*record);
        if (failure) {
            fill(*record, {*failure});
        }
        return !failure;
    });
}

void close_port() {
    const std::lock_guard lock(link_mutex);
    host_link.close();
}

KeyGroup group_of(const EGXPKeyRecord& keys) {
    return {joined(keys.generator), joined(keys.modulus)};
}

bool derive_key(const EGXPKeyRecord& keys, EGXPHalves inter_key, EGXPHalves secret,
                EGXPHalves& key) {
    const KeyGroup group = group_of(keys);
    key = halves_of(
        group.is_valid() ? group.shared_key(joined(inter_key), joined(secret)).value_or(0) : 0);
    return joined(key) != 0;
}

}  // namespace

int32_t OpenGXPComPort(EGXPCommandRecord* record) {
    return open_port(record);
}

int32_t OpenGXPComPortUSB(EGXPCommandRecord* record) {
    return open_port(record);
}

int32_t OpenGXPComPort2(EGXPCommandRecord* record) {
    return open_port(record);
}

void CloseGXPComPort() {
    close_port();
}

void CloseGXPComPortUSB() {
    close_port();
}

void CloseGXPComPort2() {
    close_port();
}

int32_t GXPSendCommand(EGXPCommandRecord* record, EGXPNamedCommand* /*named*/) {
    return attempt([&] {
        fill(*record, {EGXP_PACKET_ERROR});
        fill(*record, host_link.send(*record));
        return record->response_status == EGXP_REPLY_RECEIVED;
    });
}

int32_t InitiateGXPHostKeys(EGXPKeyRecord* keys, EGXPCommandRecord* /*record*/) {
    return attempt([&] {
        const KeyGroup group = KeyGroup::random();
        const std::uint64_t secret = group.random_secret();
        *keys = {.generator = halves_of(group.generator),
                 .modulus = halves_of(group.modulus),
                 .host_inter_key = halves_of(group.inter_key(secret)),
                 .host_secret = halves_of(secret)};
        return true;
    });
}

int32_t CreateGXPHostEncryptionKey(EGXPKeyRecord* keys) {
    return attempt([&] {
        return derive_key(*keys, keys->slave_inter_key, keys->host_secret, keys->negotiated_key);
    });
}

int32_t TestGXPSlaveKeys(EGXPKeyRecord* keys) {
    return attempt([&] {
        const KeyGroup group = group_of(*keys);
        if (!group.is_valid()) {
            return false;
        }
        keys->slave_secret = halves_of(group.random_secret());
        keys->slave_inter_key = halves_of(group.inter_key(joined(keys->slave_secret)));
        return derive_key(*keys, keys->host_inter_key, keys->slave_secret, keys->slave_key) &&
               derive_key(*keys, keys->slave_inter_key, keys->host_secret, keys->negotiated_key) &&
               joined(keys->slave_key) == joined(keys->negotiated_key);
    });
}
