#pragma once
// The account and cloud-save client. What it holds so far: the stored login
// of "account.cfg" (section "account": token, uid, username), the save folder
// of the logged-in account and the slots marked for upload.
#include <set>
#include <string>
#include <string_view>

#include "engine/core/node.hpp"

namespace lomavia {

class Account : public engine::Node {
  public:
    static constexpr std::string_view ACCOUNT_FILE = "account.cfg";

    Account() : Node("Account") {}

    // A uid names a folder, so only hexadecimal digits are accepted.
    static bool is_valid_uid(std::string_view uid);

    bool is_logged_in() const { return !token_.empty() && is_valid_uid(uid_); }
    const std::string& uid() const { return uid_; }
    const std::string& username() const { return username_; }
    // "acc_<uid>/" while logged in, else "" (the data folder itself).
    virtual std::string save_dir() const;
    // True only when the service confirmed an administrator's login this run.
    virtual bool is_admin() const { return admin_confirmed_; }

    // Marks a slot for cloud upload; nothing for a guest.
    virtual void mark_dirty(int slot);
    // Uploads every marked slot; a marked slot whose file is gone is unmarked.
    // (The upload requests come with the cloud client; here only the marks.)
    virtual void flush();
    // Unmarks the slot; the cloud copy goes too while logged in.
    virtual void delete_cloud(int slot);
    const std::set<int>& dirty_slots() const { return dirty_; }

    void _enter_tree() override;

  protected:
    void read_account_file();

  private:
    std::string token_;
    std::string uid_;
    std::string username_;
    bool admin_confirmed_ = false;
    std::set<int> dirty_;
};

}  // namespace lomavia
