#pragma once
// Faces made in the face maker, as files: the 76-byte face record, the face
// files of the face folder, the parts file "facemaker.ini" that lists the
// pieces a face is made of, and the list of saved faces. Nothing here draws;
// the composed face on screen is FaceMakerFace.
#include <cstddef>
#include <cstdint>

#include "platform/List.h"
#include "scene/kelObject.h"

// The parts of a face, by their place in the record.
enum : int {
    FACE_TORSO = 0,
    FACE_CLOTHING = 1,
    FACE_HEAD = 2,
    FACE_LEFT_EYE = 3,
    FACE_RIGHT_EYE = 4,
    FACE_HAIR = 5,
    FACE_NOSE = 6,
    FACE_MOUTH = 7,
    FACE_LEFT_BROW = 8,
    FACE_RIGHT_BROW = 9,
    FACE_FACIAL_HAIR = 10,
    FACE_GLASSES = 11,
};
constexpr int kFaceParts = 12;
constexpr int kFaceRecordSize = 76;
constexpr int kFaceSkins = 4;
// A face file name ("Name.fac") is kept in at most this many characters,
// so that it fits every record that names it (a seat keeps 24).
constexpr int kFaceFileNameMax = 24;
// The pieces of one list the parts file may name.
constexpr int kMaxFacePieces = 127;
// The highest picture number a piece may have (the part's sprites are the
// picture and the two after it).
constexpr int32_t kMaxFacePicture = INT32_MAX - 2;

// The whole content of a face file, little-endian and packed: twelve 32-bit
// picture numbers (0 absent), the skin colour, twelve horizontal and twelve
// vertical shifts, three reserved bytes.
struct FaceRecord {
    int32_t parts[kFaceParts] = {};
    uint8_t skin = 0;
    int8_t shiftX[kFaceParts] = {};
    int8_t shiftY[kFaceParts] = {};
    uint8_t reserved[3] = {};

    void Store(uint8_t* out) const;
    // False, and the record unchanged, unless the bytes are a face: exactly
    // 76 of them, a skin colour 0 to 3 and pictures from -1 (a piece the
    // parts file did not have) to kMaxFacePicture.
    bool Load(const uint8_t* bytes, size_t size);
    // The pictures, skin colour and shifts agree (the reserved bytes are
    // not compared).
    bool SameFace(const FaceRecord& other) const;
};

// ---- the face folder ------------------------------------------------------------------

// The one folder of face files and of the parts file, in the current folder.
const char* FaceFolder();
// "Name.fac" names a face file when it is a plain file name (no folder
// part, no control character, not starting with a point) ending in ".fac"
// and at most kFaceFileNameMax characters long.
bool IsFaceFileName(const char* fileName);
// The path of a face file in the face folder; false (and "") for a name
// that is not a plain face file name, so a path never leaves the folder.
bool FaceFilePath(const char* fileName, char* out, size_t size);
// Reads a face file; false (and the record unchanged) when it doesn't open
// or is not a whole, sound face (a debug line says which).
bool ReadFaceFile(const char* fileName, FaceRecord* out);
// Writes a face file whole through a temporary file (the folder is made
// when missing); false when nothing was written.
bool WriteFaceFile(const char* fileName, const FaceRecord& record);
void DeleteFaceFile(const char* fileName);
bool FaceFileExists(const char* fileName);
// Calls found(name, context) for every file of the face folder that is a
// face file of exactly 76 bytes, in name order; returns how many there were.
int ListFaceFiles(void (*found)(const char* fileName, void* context), void* context);
int CountSavedFaces();

// ---- the parts file -----------------------------------------------------------------

// One picture of a parts list; a torso also has its clothing.
class ResNumber : public kelObject {
public:
    explicit ResNumber(int32_t picture) : picture_(picture) {}
    int32_t Picture() const { return picture_; }
    List& Clothing() { return clothing_; }
    const List& Clothing() const { return clothing_; }

private:
    int32_t picture_;
    List clothing_;
};

// The pieces of every part, read from "facemaker.ini": sections TORSO
// (each value a torso picture, one separator and its clothing as keys of
// section CLOTHING, single keys or ranges "a-b"), then HEAD, LEYE, REYE,
// HAIR, NOSE, MOUTH, LBROW, RBROW, FACIALHAIR and GLASSES, each read from
// key "1" on until the first key without a picture. A missing file gives
// empty lists.
class FMResourceManager : public kelObject {
public:
    // The parts file of the face folder.
    FMResourceManager();
    explicit FMResourceManager(const char* path);
    ~FMResourceManager() override = default;

    // The picture at index of the part's list (clothing: of the torso's
    // clothing), -1 past the end or for a torso the list doesn't have.
    int32_t GetPicture(int part, int index, int32_t torso) const;
    int GetCount(int part, int32_t torso) const;
    int IndexOf(int part, int32_t picture, int32_t torso) const;
    int IndexOfTorso(int32_t picture) const;

private:
    void Read(const char* path);
    const List* ListOf(int part, int32_t torso) const;

    // TORSO, HEAD, LEYE, REYE, HAIR, NOSE, MOUTH, LBROW, RBROW, FACIALHAIR,
    // GLASSES.
    List lists_[11];
};

// ---- the saved faces ----------------------------------------------------------------

class FaceListItem : public kelObject {
public:
    char name[kFaceFileNameMax + 1] = {};
    FaceRecord record;
};

// The saved faces of the face folder, found by file name (exactly).
class FaceSettings : public kelObject {
public:
    FaceSettings();
    ~FaceSettings() override = default;

    // The list anew from the folder; the number of faces found.
    int Refresh();
    // The file's record into its item (a new one, or the one of that name);
    // a file that can't be read leaves a new item's record zero.
    void AddFace(const char* fileName);
    int GetCount() const { return items_.Count(); }
    const char* GetName(int index) const;
    const FaceRecord* GetRecord(int index) const;
    int IndexOf(const char* fileName) const;
    bool Contains(const char* fileName) const { return IndexOf(fileName) >= 0; }
    static bool FileExists(const char* fileName) { return FaceFileExists(fileName); }
    // The record of a listed face whose file still exists: true and the
    // record copied; otherwise false and out unchanged.
    bool GetFace(const char* fileName, FaceRecord* out) const;
    // Takes the face out of the list and deletes its file; a name not
    // listed changes nothing.
    void RemoveFace(const char* fileName);
    void RemoveAt(int index);

private:
    FaceListItem* ItemAt(int index) const { return static_cast<FaceListItem*>(items_.At(index)); }

    List items_;
};
