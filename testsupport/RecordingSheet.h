#pragma once
// A drawing sheet of 800 x 600 pixels whose canvas records, for chart tests.
#include "shell/Kurs03.h"

#include <memory>

namespace testsupport {

inline std::unique_ptr<TBlatt> NewRecordingSheet()
{
    auto sheet = std::make_unique<TBlatt>();
    sheet->resize(800, 600);
    sheet->EnsurePicture();
    sheet->Canvas().SetRecording(true);
    return sheet;
}

}  // namespace testsupport
