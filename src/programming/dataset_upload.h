#pragma once

#include <functional>
#include <memory>

#include "formats/download_file.h"
#include "programming/attached_validator.h"

namespace tessmark::programming {

struct Upload {
    /// The dataset as a "cr3" file; null when there is none.
    std::shared_ptr<PRVDownloadFile> file;
    /// Why not; empty when the observer gave up.
    QString failure;
    std::optional<AttachedValidator> validator;
};

/// Told of every block that has been read. The count may grow. Returning false ends the upload.
using UploadObserver = std::function<bool(int block, int block_count)>;

/// Reads the dataset out of a ZR3 or ZR4. The validator does not keep the file's header, so the
/// type code comes from its model, its sensors and the stored CRC that matches the face data. The
/// running handler must hold the port lease.
Upload upload_dataset(Session& session, const UploadObserver& observer);

/// Whether a validator answers SYNC. When none does, the user has been told.
bool validator_answers(Session& session);

}  // namespace tessmark::programming
