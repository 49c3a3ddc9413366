/*
 * Checks policy changes in the two steps that edit joins: read_change turns JSON into a change or
 * refuses its shape, and edit_policy applies the change to a document or refuses its values. Three
 * tables cover malformed changes, bad values along with the limits that still pass, and the exact
 * document after a change. A change is written as an object with a kind, or as an array with the
 * kind first and its fields after it in order.
 */
#include "policy/edit.hpp"

#include <gmock/gmock.h>

namespace korvi {
namespace {

// The cases write JSON with single quotes.
Json json(std::string text) {
  // Double quotes pass unchanged, so a dumped list or name can be spliced into a case. No case can
  // hold an apostrophe of its own.
  std::ranges::replace(text, '\'', '"');
  return Json::parse(text);
}

Result<> edit(Json& document, const Json& change) {
  // A change that can't be read never reaches the document.
  const auto read = read_change(change);
  return read ? edit_policy(document, *read) : refuse(read.error());
}

std::string refusal(const Json& change) {
  // With /a as the only root, /x is an unknown folder and removing /a would leave none.
  auto document = json("{'roots':['/a']}");
  const auto edited = edit(document, change);
  return edited ? "" : edited.error();
}

TEST(PolicyChange, RefusesWhatIsMalformed) {
  // Each sentence is only the start of the expected refusal. A bad value is told before a missing
  // field: {'kind':'tools','to':'Ask'} names the variant although tools is missing too. 4294967296
  // is 2 to the power of 32, one more than an unsigned 32-bit number holds.
  const std::pair<const char*, const char*> cases[] = {
      {"null", "invalid type: unit value, expected a change"},
      {"{}", "missing field `kind`"},
      {"[]", "missing field `kind`"},
      {"{'kind':0}", "invalid type: integer `0`, expected the name of a kind"},
      {"{'kind':'Tools'}",
       "unknown variant `Tools`, expected one of `tools`, `folderTools`, `concurrency`, `root`, `addRoot`, "
       "`replaceRoot`, `removeRoot`, `defaultModel`, `defaultEffort`, `allowModels`, `allowEfforts`, `preferRuntime`, "
       "`appRuntimes`, `appTools`, `browser`, `passport`, `passportAll`, `chats`, `keepChats`, `skill`, `connection`, "
       "`preset`"},
      {"{'kind':'tools'}", "missing field `tools`"},
      {"{'kind':'tools','tools':['Bash']}", "missing field `to`"},
      {"{'kind':'tools','to':'Ask'}", "unknown variant `Ask`, expected one of `allow`, `ask`, `deny`"},
      {"{'kind':'tools','to':null}", "invalid type: unit value, expected string or map"},
      {"{'kind':'tools','to':{}}", "invalid value: map, expected map with a single key"},
      {"{'kind':'tools','to':{'allow':false}}", "invalid type: boolean `false`"},
      {"{'kind':'browser','on':1}", "invalid type: integer `1`, expected a boolean"},
      {"['concurrency',4294967296]", "invalid value: integer `4294967296`"},
      {"['tools',['Bash']]", "invalid length 1, expected a Tools change with 2 fields"},
      {"['appTools','x']", "invalid length 1"},
      {"['browser',true,true]", "invalid length 2"},
  };
  for (const auto& [change, sentence] : cases) EXPECT_THAT(refusal(json(change)), testing::StartsWith(sentence));
}

TEST(PolicyEdit, RefusesEachBadValueInItsOwnWords) {
  // These two build input of an exact size, to stand just inside or just beyond a limit.
  const auto many = [](std::size_t count, const char* text) { return Json(Texts(count, text)).dump(); };
  const auto name = [](std::size_t length) { return Json(std::string(length, 'a')).dump(); };
  // The row with the empty sentence holds values that must pass, among them the limits whose next
  // step is refused above: 64 permissions, names of 128 characters, 256 apps and connections of 24
  // characters. Where a change has two faults, the table fixes which one is told. An empty list of
  // tools comes before an unknown folder, a bad new folder before an unknown old one, and 257
  // empty app names are too many before they are unknown.
  const std::pair<const char*, Texts> cases[] = {
      {"No permission was named.", {"['tools',[],'ask']"}},
      {"That is not a permission this machine can hold.",
       {"['tools',['Bash(*)'],'allow']", "['tools',[" + name(65) + "],'ask']", "['tools'," + many(65, "a") + ",'ask']",
        "['folderTools','/x',[],null]", "['folderTools','/a',['é'],null]"}},
      {"That folder isn't one this machine lets apps use.",
       {"['folderTools','/x',['Bash'],'allow']", "['replaceRoot','/x','/x']", "['removeRoot','/x']"}},
      {"That isn't a folder on this machine.", {"['root','']", "['addRoot',' /b']", "['replaceRoot','/x','~/b']"}},
      {"Apps need at least one folder to work in.", {"['removeRoot','/a']"}},
      {"That isn't a runtime on this machine.",
       {"['defaultModel','','']", "['defaultEffort','a.b','']", "['allowModels','',[]]", "['allowEfforts','','',[]]"}},
      {"That isn't a model name.", {"['defaultModel','r','../m']", "['allowEfforts','r','',[]]"}},
      {"That isn't an effort level.", {"['defaultEffort','r','High']"}},
      {"That isn't a list of model names.", {"['allowModels','r',['']]", "['allowModels','r'," + many(65, "m") + "]"}},
      {"That isn't a list of effort levels.",
       {"['allowEfforts','r','m',['none']]", "['allowEfforts','r','m'," + many(6, "low") + "]"}},
      {"That isn't an AI on this machine.", {"['preferRuntime','a b']"}},
      {"That isn't an app this machine knows.",
       {"['appRuntimes','',null]", "['appTools','a/b',null]", "['passport'," + name(129) + ",true]",
        "['passportAll',['a','b',''],true]", "['chats','',[]]", "['skill','','',true]", "['connection','','',[]]"}},
      {"That isn't a list of AIs on this machine.",
       {"['appRuntimes','a',['a b']]", "['appRuntimes','a'," + many(33, "r") + "]"}},
      {"That isn't a list of tools.", {"['appTools','a',['']]"}},
      {"That's more apps than this machine knows.", {"['passportAll'," + many(257, "") + ",true]"}},
      {"That isn't something an app can do with chats.", {"['chats','a',['write']]"}},
      {"That isn't a way to keep chats.", {"['keepChats','ask']"}},
      {"That isn't a skill name.", {"['skill','a','-s',true]", "['skill','a','sS',true]", "['skill','a','',true]"}},
      {"That isn't a connection on this machine.",
       {"['connection','a','g',[]]", "['connection','a','1g',[]]", "['connection','a'," + name(25) + ",[]]"}},
      {"A connection can only be read or written.",
       {"['connection','a','gmail',['all']]", "['connection','a','gmail',['write','read','write']]"}},
      {"That isn't one of the three presets.", {"['preset','Careful']"}},
      {"",
       {"['tools'," + many(64, "a") + ",'ask']", "['passport'," + name(128) + ",true]", "['root','/']",
        "['passportAll'," + many(256, "a") + ",true]", "['connection','a'," + name(24) + ",[]]"}},
  };
  for (const auto& [sentence, all] : cases)
    for (const auto& change : all) EXPECT_EQ(refusal(json(change)), sentence) << change;
}

TEST(PolicyEdit, ChangesWhatItNamesAndNothingElse) {
  // Both keys are filled in when a change allows something, makes it ask, turns the browser on or
  // sets a preset. Denying, or turning the browser off, leaves them out. An approver of 'remote'
  // is kept, while 1 is replaced by 'desktop'.
  const std::string asks = "'permissionMode':'ask','approver':'desktop'";
  // The numbers 1 and 2 show whose rules end up where. Replacing /a with /b leaves one /b in
  // roots, and it takes over the 1 of /a, while noConfirm keeps both entries. Replacing a folder
  // with itself, or adding one that is there, changes nothing.
  const std::string two = "'roots':['/a','/b'],'defaultCwd':'/a','noConfirm':['/a','/b'],'folders':{'/a':1,'/b':2}";
  // A named tool leaves its old list and joins the end of the new one, and entries that aren't
  // text are dropped: allowTools ['A',1,'B'] becomes ['B','A'] when A is allowed. A preset moves
  // only the tools it names, so Task stays allowed under careful while Bash moves to askTools.
  // allowModels keeps the caller's order and duplicates, but chats turn ['read','continue','read']
  // into ['continue','read'].
  const struct {
    // An empty value differs by change. An empty model list removes the entry and the runtime's
    // allowEfforts with it. An empty appTools list is stored, and null removes it. Five different
    // effort levels remove the entry, but five entries with repeats are stored. When their last
    // app goes, passport, chats and connections vanish as keys, while appRuntimes, appTools and
    // allowModels stay as empty objects.
    std::string before, change, after;
  } cases[] = {
      {"", "['tools',['A'],{'deny':null}]", "'allowTools':[],'askTools':[],'denyTools':['A']"},
      {"'allowTools':['A',1,'B'],'askTools':['A','C'],'denyTools':7,'approver':'remote'", "['tools',['A'],'allow']",
       "'allowTools':['B','A'],'askTools':['C'],'denyTools':[],'approver':'remote','permissionMode':'ask'"},
      {"'roots':['/a'],'folders':3", "['folderTools','/a',['A'],'ask']",
       "'roots':['/a'],'folders':{'/a':{'askTools':['A']}}," + asks},
      {"'folders':{'/a':{'askTools':['A'],'x':1}}", "['folderTools','/a',['A'],'deny']",
       "'folders':{'/a':{'denyTools':['A'],'x':1}}"},
      {"'folders':{'/a':{'askTools':['A']}}", "{'kind':'folderTools','root':'/a','tools':['A']}", "'folders':{}"},
      {"", "['concurrency',0]", "'maxConcurrency':1"},
      {"", "['concurrency',65]", "'maxConcurrency':64"},
      {two, "['root','/b']", "'roots':['/b'],'defaultCwd':'/b','noConfirm':['/a','/b'],'folders':{'/b':2}"},
      {"'roots':['/a']", "['addRoot','/b']", "'roots':['/a','/b']"},
      {two, "['addRoot','/a']", two},
      {two, "['replaceRoot','/a','/a']", two},
      {two, "['replaceRoot','/a','/c']",
       "'roots':['/c','/b'],'defaultCwd':'/c','noConfirm':['/c','/b'],'folders':{'/c':1,'/b':2}"},
      {two, "['replaceRoot','/a','/b']", "'roots':['/b'],'defaultCwd':'/b','noConfirm':['/b','/b'],'folders':{'/b':1}"},
      {"'roots':['/a','/b','/a']", "['replaceRoot','/a','/c']", "'roots':['/c','/b']"},
      {two, "['removeRoot','/a']", "'roots':['/b'],'defaultCwd':'/b','noConfirm':['/b'],'folders':{'/b':2}"},
      {"'roots':['/a','/b']", "['removeRoot','/b']", "'roots':['/a'],'defaultCwd':'/a'"},
      {"'roots':['/a','/b'],'defaultCwd':null", "['removeRoot','/b']", "'roots':['/a'],'defaultCwd':null"},
      {"'defaultModels':[]", "['defaultModel','r','o/m:7b']", "'defaultModels':{'r':'o/m:7b'}"},
      {"", "['defaultModel','r','']", ""},
      {"", "['defaultEffort','r','xhigh']", "'defaultEfforts':{'r':'xhigh'}"},
      {"'defaultEfforts':{'r':'low'}", "['defaultEffort','r','']", "'defaultEfforts':{}"},
      {"", "['allowModels','r',['b','a','b']]", "'allowModels':{'r':['b','a','b']}"},
      {"'allowModels':{'r':['m']},'allowEfforts':{'r':{},'s':{}}", "['allowModels','r',[]]",
       "'allowModels':{},'allowEfforts':{'s':{}}"},
      {"", "['allowEfforts','r','m',['max','low','low','low','low']]",
       "'allowEfforts':{'r':{'m':['max','low','low','low','low']}}"},
      {"'allowEfforts':{'r':{'m':['low']}}", "['allowEfforts','r','m',['max','low','high','medium','xhigh']]",
       "'allowEfforts':{}"},
      {"'allowEfforts':{'r':{'m':['low'],'n':[]}}", "['allowEfforts','r','m',[]]", "'allowEfforts':{'r':{'n':[]}}"},
      {"", "['preferRuntime','r']", "'preferRuntime':'r'"},
      {"'preferRuntime':'r'", "['preferRuntime','']", ""},
      {"", "['appRuntimes','a',['r@1.x:/']]", "'appRuntimes':{'a':['r@1.x:/']}"},
      {"'appRuntimes':{'a':['r']}", "['appRuntimes','a',[]]", "'appRuntimes':{}"},
      {"", "['appTools','a',[]]", "'appTools':{'a':[]}"},
      {"'appTools':{'a':[]}", "['appTools','a',null]", "'appTools':{}"},
      {"'approver':1", "['browser',true]", "'browser':true," + asks},
      {"", "['browser',false]", "'browser':false"},
      {"'passport':{'a':{}}", "['passportAll',['a','b'],true]", "'passport':{'a':{},'b':{'read':['me']}}"},
      {"'passport':{'a':{}}", "['passport','a',false]", ""},
      {"", "['chats','a',['read','continue','read']]", "'chats':{'a':['continue','read']}"},
      {"'chats':7", "['chats','a',[]]", ""},
      {"", "{'kind':'keepChats','keep':'off','extra':1}", "'keepChats':false"},
      {"", "['keepChats','words']", "'keepChats':'words'"},
      {"'skills':{'a':['s','t']}", "['skill','a','s',true]", "'skills':{'a':['t','s']}"},
      {"'skills':{'a':['s'],'b':['s']}", "['skill','a','s',false]", "'skills':{'b':['s']}"},
      {"'connections':{'a':{'slack':['read']}}", "['connection','a','gmail',['write','read']]",
       "'connections':{'a':{'slack':['read'],'gmail':['read','write']}}"},
      {"'connections':{'a':{'gmail':['read']}}", "['connection','a','gmail',[]]", ""},
      {"'denyTools':['Read']", "['preset','relaxed']",
       "'allowTools':['Read','Glob','Grep','Write','Edit','NotebookEdit'],'askTools':['Bash','WebSearch','WebFetch'],"
       "'denyTools':[]," +
           asks},
      {"", "['preset','balanced']",
       "'allowTools':['Read','Glob','Grep'],'askTools':['Write','Edit','NotebookEdit','Bash'],"
       "'denyTools':['WebSearch','WebFetch']," +
           asks},
      {"'allowTools':['Bash','Task']", "['preset','careful']",
       "'allowTools':['Task'],'askTools':['Read','Glob','Grep','Write','Edit','NotebookEdit','Bash','WebSearch',"
       "'WebFetch'],'denyTools':[]," +
           asks},
  };
  for (const auto& [before, change, after] : cases) {
    // The cases hold only the inside of an object, so an empty text is an empty document.
    auto document = json("{" + before + "}");
    auto expected = json("{" + after + "}");
    // The extra key shows that a change keeps what it doesn't know, even a null deep inside.
    document["unknown"] = expected["unknown"] = json("[{'kept':null}]");
    EXPECT_TRUE(edit(document, json(change))) << change;
    EXPECT_EQ(document, expected) << change;
  }
}

}  // namespace
}  // namespace korvi
