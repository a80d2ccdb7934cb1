#include "app/FileOperation.h"

#include "app/rwfile.h"
#include "engine/storage/FileUtils.h"

std::string FileOperation::pathFor(const std::string& name) {
    return eng::FileUtils::getInstance()->getWritablePath() + "\\" + name;
}

bool FileOperation::writeToFile(const std::string& name, const std::string& text, bool scrambled) {
    std::string path = pathFor(name);
    return scrambled ? rwfile::writeFileEncrypt(path, text) : rwfile::writeFile(path, text);
}

std::string FileOperation::readFromFile(const std::string& name, bool scrambled) {
    std::string path = pathFor(name);
    return scrambled ? rwfile::readFileEncrypt(path) : rwfile::readFile(path);
}

std::string FileOperation::readBundledFile(std::string name) {
    return eng::FileUtils::getInstance()->getStringFromFile(name);
}

std::string FileOperation::getFilePath() { return eng::FileUtils::getInstance()->getWritablePath() + "tmpfile"; }
