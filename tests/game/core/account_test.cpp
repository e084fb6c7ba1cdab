// The stored login decides the save folder; a uid that is not hexadecimal
// never becomes a path.
#include <gtest/gtest.h>

#include "engine/core/config_file.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/account.hpp"
#include "tests/engine/core/temp_dir.hpp"

namespace lomavia {
namespace {

TEST(Account, SaveFolderOnlyFromAHexadecimalUid) {
    engine::test::TempDir dir("account");
    engine::user_files().set_root(dir.path());
    struct Case {
        const char* token;
        const char* uid;
        const char* folder;
    };
    const Case cases[] = {
        {"tok", "0a1B2c", "acc_0a1B2c/"},
        {"", "0a1b", ""},  // no token: a guest
        {"tok", "../x", ""},
        {"tok", "ab/../..", ""},
        {"tok", "12 34", ""},
        {"tok", "", ""},
    };
    for (const Case& c : cases) {
        engine::ConfigFile file;
        file.set_text("account", "token", c.token);
        file.set_text("account", "uid", c.uid);
        ASSERT_TRUE(file.save(engine::user_files(), "account.cfg"));
        engine::SceneTree tree;
        auto* account = tree.root()->add_child(std::make_unique<Account>());
        EXPECT_EQ(account->save_dir(), c.folder) << c.uid;
        account->mark_dirty(1);
        EXPECT_EQ(account->dirty_slots().size(), std::string(c.folder).empty() ? 0u : 1u) << c.uid;
    }
}

}  // namespace
}  // namespace lomavia
