#include "options/note_validator/channel_edits.h"

#include <algorithm>
#include <functional>

#include "services/texts.h"

namespace tessmark::zr {
namespace {

/// The face count of erased memory.
constexpr std::uint8_t kNoFacesListed = 255;
constexpr std::uint8_t kErased = 0xFF;

// A ccTalk text is a country, a value and an issue: "EU0010A".
constexpr int kCountryLength = 2;
const QString kNoValue = QStringLiteral("0000");

QString value_digits(const QString& text) {
    return text.mid(kCountryLength, kNoValue.size());
}

QString without_value(const QString& text) {
    return text.left(kCountryLength) + kNoValue + text.right(1);
}

void store_text(ValidatorOptions& options, int channel) {
    const QString& text = options.ChannelValueTexts.at(channel - 1);
    const int offset = record::CCTChannelValue(channel);
    ByteEditor bytes(options.OptionRecord);
    if (text.size() < record::kChannelValueLength) {
        bytes.fill(offset, record::kChannelValueLength, kErased);
    } else {
        bytes.set_text(offset, record::kChannelValueLength, to_latin1(text));
    }
}

void move_text(ValidatorOptions& options, int from, int to) {
    QString& source = options.ChannelValueTexts.at(from - 1);
    QString& target = options.ChannelValueTexts.at(to - 1);
    if (!target.isEmpty() && value_digits(target) != kNoValue &&
        value_digits(target) < value_digits(source)) {
        target = without_value(source);
    } else {
        target = std::exchange(source, without_value(source));
    }
    store_text(options, from);
    if (!target.isEmpty()) {
        store_text(options, to);
    }
}

void for_each_face(ValidatorOptions& options, int channel, const std::function<void(Face&)>& edit) {
    for (Face& face : options.FaceTable) {
        if (face.FaceChannel == channel) {
            edit(face);
        }
    }
}

/// A validator whose interface page withholds the list of ccTalk texts keeps them on a removal.
bool removal_reaches_record(const ValidatorOptions& options) {
    return (options.has.currency_controls || !options.has.key_block) && options.has.channel_texts &&
           !cctalk_rows(options).empty();
}

}  // namespace

std::vector<int> ChannelList(const ValidatorOptions& options) {
    std::vector<int> channels;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        if (!faces_of(options, channel).empty()) {
            channels.push_back(channel);
        }
    }
    return channels;
}

std::vector<Face> faces_of(const ValidatorOptions& options, int channel) {
    std::vector<Face> faces;
    if (options.NumberOfFaces() != kNoFacesListed) {
        std::copy_if(options.FaceTable.begin(), options.FaceTable.end(), std::back_inserter(faces),
                     [channel](const Face& face) { return face.FaceChannel == channel; });
    }
    return faces;
}

QString FindValue(const Face& face, QChar delimiter) {
    return face.FaceName.left(face.FaceName.indexOf(delimiter) + 1);
}

QString channel_node_text(const Face& face, NodeWording wording) {
    const bool translated = wording == NodeWording::Translated;
    return QString("%1 %2    %3: %4    %5: %6")
        .arg(translated ? GetString(Text::Channel) : " Channel", QString::number(face.FaceChannel),
             translated ? GetString(Text::ColumnValue) : "Value", FindValue(face, ' '),
             translated ? GetString(Text::Pulses) : "Pulses", QString::number(face.FacePulses));
}

QString face_node_text(const Face& face) {
    return face.inhibited() ? face.FaceName + "(Inhibit)" : face.FaceName;
}

std::vector<QStringList> cctalk_rows(const ValidatorOptions& options) {
    std::vector<QStringList> rows;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const QString& text = options.ChannelValueTexts.at(channel - 1);
        if (!text.isEmpty() && text != QString(record::kChannelValueLength, ' ')) {
            rows.push_back({numbered(Text::ColumnChannel, channel), text});
        }
    }
    return rows;
}

Move move_channel(ValidatorOptions& options, int from, int to) {
    if (!faces_of(options, to).empty()) {
        return from == to ? Move::OntoItself : Move::TargetInUse;
    }
    if (options.has.channel_texts_move) {
        move_text(options, from, to);
    }
    for_each_face(options, from, [to](Face& face) { face.FaceChannel = to; });
    auto& values = options.entries.ValuePerChannel;
    values.at(to - 1) = std::exchange(values.at(from - 1), "0");
    return Move::Done;
}

void remove_channel(ValidatorOptions& options, int channel) {
    const bool reaches_record = removal_reaches_record(options);
    if (QString& text = options.ChannelValueTexts.at(channel - 1); !text.isEmpty()) {
        text = without_value(text);
    }
    if (reaches_record) {
        store_text(options, channel);
    }
    for_each_face(options, channel, [](Face& face) { face.FaceChannel = 0; });
    options.entries.ValuePerChannel.at(channel - 1) = "0";
}

void inhibit_channel(ValidatorOptions& options, int channel) {
    for_each_face(options, channel, [](Face& face) { face.FaceSecurity = Face::kInhibited; });
}

void restore_channel(ValidatorOptions& options, int channel) {
    for_each_face(options, channel, [&options](Face& face) {
        if (face.inhibited()) {
            face.FaceSecurity = options.has.restored_security;
        }
    });
}

void set_pulses(ValidatorOptions& options, int channel, std::uint16_t pulses) {
    for_each_face(options, channel, [pulses](Face& face) { face.FacePulses = pulses; });
}

}  // namespace tessmark::zr
