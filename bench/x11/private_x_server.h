#pragma once

#include <memory>
#include <string>

#include "child_process.h"

// An Xvfb of this tool's own, on a display that it finds free itself (-displayfd), in a working directory that
// holds its framebuffer (-fbdir, the file Xvfb_screen0), the logs and a runtime directory for the program.
// The destructor ends the server and removes the directory.
class PrivateXServer {
public:
    PrivateXServer(int width, int height);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }  // ":N"
    const std::string& directory() const { return directory_; }
    std::string framebufferFile() const { return directory_ + "/Xvfb_screen0"; }
    std::string runtimeDirectory() const { return directory_ + "/runtime"; }
    // The last lines of a log in the working directory, for a failure's report.
    std::string logTail(const std::string& name) const;

private:
    std::string directory_;
    std::string display_;
    std::unique_ptr<ChildProcess> xvfb_;
};
