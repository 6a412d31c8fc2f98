#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "simulator/octets.h"

namespace tessmark::sim::cctalk {

struct Bill {
    std::string country;
    int value = 0;
};

/// A bill is worth its value times ten to the `exponent`, with the point moved by `decimals`.
struct Scaling {
    std::uint8_t exponent = 2;
    std::uint8_t decimals = 2;
};

/// The mechanism of a ccTalk bill validator and its buffer of events. Nothing in it takes time.
struct BillPath {
    /// The bill type of a bar-coded ticket.
    static constexpr std::uint8_t kTicket = 255;

    /// Throws std::invalid_argument while a note is in escrow.
    void insert(std::uint8_t type);
    void insert_ticket(const std::string& code);
    /// Returns the data of the reply.
    Bytes route(std::uint8_t code);
    void report(std::uint8_t type, std::uint8_t code);
    void power_up();

    /// By channel number.
    std::map<int, Bill> bills{{1, {"GB", 5}},  {2, {"GB", 10}},  {3, {"GB", 20}},
                              {4, {"GB", 50}}, {5, {"EU", 5}},   {6, {"EU", 10}},
                              {7, {"EU", 20}}, {9, {"KW", 250}}, {10, {"KW", 500}}};
    /// For the countries that do not have the usual one.
    std::map<std::string, Scaling> scalings{{"KW", {0, 3}}};

    std::uint16_t open_channels = 0xFFFF;  ///< Bit 0 is channel 1.
    bool working = false;                  ///< The opposite of the master inhibit.
    bool uses_escrow = true;
    std::optional<std::uint8_t> in_escrow;
    std::vector<int> stacked;  ///< Bill types.
    std::string bar_code;

    std::uint8_t counter = 0;
    Bytes events = Bytes(10);  ///< Five pairs, the newest first.
};

}  // namespace tessmark::sim::cctalk
