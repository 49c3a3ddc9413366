// Search, download options and cards, with the real curl and df against a hub on loopback.
#include "models/hub.hpp"
#include "models/card.hpp"
#include "models/disk.hpp"
#include "models/options.hpp"
#include "models/search.hpp"
#include "support/http_server.hpp"
#include "support/sandbox.hpp"

namespace korvi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ModelHubTest : public Sandbox {
 protected:
  ModelHubTest() { install_system_program("curl"); }

  // The command's answer as the panel gets it, or its refusal.
  std::string answer(auto command, const std::string& argument) {
    const auto result = run(command(hub, argument));
    return result ? write_json(*result) : result.error();
  }

  void serve(const std::string& body, const std::optional<std::string>& readme = {}) {
    server.respond = [=](const HttpServer::Request& request) -> HttpServer::Response {
      if (request.target.starts_with("/api/")) return {body};
      return {readme.value_or("Not found"), readme ? 200 : 404};
    };
  }

  std::vector<std::string> targets() const {
    std::vector<std::string> asked(server.requests.size());
    std::ranges::transform(server.requests, asked.begin(), &HttpServer::Request::target);
    return asked;
  }

  // The labels offered for these files, which grow in this order. A star marks what is recommended.
  std::string labels_for(const std::vector<std::string>& names) {
    auto files = Json::array();
    for (const auto& name : names) files.push_back({{"rfilename", name}, {"size", files.size()}});
    serve(Json{{"siblings", files}}.dump());
    std::string labels;
    const auto offer = run(model_options(hub, "hub.test/a/b")).value();
    for (const auto& option : offer.options) labels += option.label + (option.recommended ? "* " : " ");
    return labels;
  }

  HttpServer server{tasks};
  ModelHub hub{server.origin(), "hub.test/"};
};

TEST_F(ModelHubTest, ABlankQueryAnswersTheBuiltInListWithoutAsking) {
  const auto models = run(search_models(hub, " \u00a0\n")).value();
  ASSERT_EQ(models.size(), 69U);
  EXPECT_EQ(write_json(models.front()),
            R"({"id":"llama3.1:8b","name":"llama3.1:8b","owner":"llama3.1","downloads":0,"likes":0,)"
            R"("suggested":true,"blurb":"The one to start with","kind":"General"})");
  EXPECT_EQ(models[65].id, "hub.test/LiquidAI/LFM2-1.2B-GGUF:Q4_K_M");
  EXPECT_TRUE(server.requests.empty());
}

TEST_F(ModelHubTest, ASearchKeepsTheFirstModelsThatCanBePulled) {
  serve(R"([{"id":"lonely"},{"id":"a/../b"},{"id":"a/b/c","downloads":7,"likes":2,"tags":[]},{"id":"acme/"}])");
  EXPECT_EQ(answer(search_models, " qwen coder/gguf:q4 "),
            R"([{"id":"hub.test/a/b/c","name":"b/c","owner":"a","downloads":7,"likes":2,"suggested":false,)"
            R"("blurb":null,"kind":null},{"id":"hub.test/acme/","name":"","owner":"acme","downloads":0,"likes":0,)"
            R"("suggested":false,"blurb":null,"kind":null}])");
  EXPECT_THAT(targets(), ElementsAre("/api/models?filter=gguf&search=qwen+coder%2Fgguf%3Aq4"
                                     "&sort=downloads&direction=-1&limit=24"));

  auto many = Json::parse(R"([{"id":"dropped"}])");
  for (int number = 1; number <= 30; ++number) many.push_back({{"id", fmt::format("a/{}", number)}});
  serve(many.dump());
  EXPECT_EQ(run(search_models(hub, std::string(80, 'q'))).value().back().name, "24");
}

TEST_F(ModelHubTest, BadArgumentsNeverReachTheHub) {
  for (const auto& query : std::vector<std::string>{std::string(81, 'q'), "é", "a+b", "a&b", "a?", "#"})
    EXPECT_EQ(answer(search_models, query), "That isn't something to search for.") << query;
  EXPECT_EQ(answer(model_options, "hub.test/../x"), "That isn't a model name.");
  EXPECT_EQ(answer(model_card, "hub.test/../x"), "That isn't a model name.");
  for (const auto* id : {"qwen3:9b", "hub.test/lonely:a/b"})
    EXPECT_EQ(answer(model_card, id), "There's no published card for this one.") << id;
  EXPECT_TRUE(server.requests.empty());
}

TEST_F(ModelHubTest, EachFailureHasItsSentence) {
  EXPECT_THAT(answer(search_models, "q"),
              testing::MatchesRegex(R"(Couldn't reach Hugging Face just now\. curl: .*404)"));
  EXPECT_EQ(answer(model_options, "hub.test/a/b"), "Couldn't reach Hugging Face just now.");
  EXPECT_EQ(answer(model_card, "hub.test/a/b"), "Couldn't reach Hugging Face just now.");

  serve(R"([{"likes":1}])");
  EXPECT_EQ(answer(search_models, "q"), "Hugging Face answered with something unexpected: missing field `id`");
  serve(R"({"siblings":[{"size":1}],"likes":-1})");
  EXPECT_EQ(answer(model_options, "hub.test/a/b"), "Hugging Face answered with something unexpected.");
  EXPECT_EQ(answer(model_card, "hub.test/a/b"), "Hugging Face answered with something unexpected.");

  ::setenv("PATH", home.c_str(), 1);
  EXPECT_EQ(answer(search_models, "q"), "Couldn't reach Hugging Face: No such file or directory");
  EXPECT_EQ(answer(model_options, "hub.test/a/b"), "Couldn't reach Hugging Face: No such file or directory");
  EXPECT_EQ(answer(model_card, "hub.test/a/b"), "Couldn't reach Hugging Face just now.");
}

TEST_F(ModelHubTest, ARepositoryNameCannotChangeTheRequest) {
  serve("{}");
  const std::string id = "hub.test/a[1-2]/{b,c}?d#%2e:Q4_0";
  const std::string path = "/a%5B1-2%5D/%7Bb%2Cc%7D%3Fd%23%252e";
  EXPECT_TRUE(run(model_options(hub, id)).value().options.empty());
  EXPECT_EQ(run(model_card(hub, id)).value().url, hub.origin + path);
  EXPECT_THAT(targets(),
              ElementsAre("/api/models" + path + "?blobs=true", "/api/models" + path, path + "/raw/main/README.md"));
}

TEST_F(ModelHubTest, ALibraryTagIsItsOwnOnlyOption) {
  for (const auto& [id, label] : {std::pair{"llama3.1:8b", "8b"}, {"phi4", "latest"}, {"a:", ""}, {"a:b:c", "b"}})
    EXPECT_THAT(answer(model_options, id),
                StartsWith(fmt::format(R"({{"memory":null,"options":[{{"id":"{}","label":"{}","size":null,)"
                                       R"("recommended":true,"fit":null}}],"diskFree":)",
                                       id, label)));
  EXPECT_TRUE(server.requests.empty());
}

TEST_F(ModelHubTest, OptionsComeSmallestFirstAndUnsizedLast) {
  serve(R"({"siblings":[{"rfilename":"m-F16.gguf"},{"rfilename":"m-Q8_0.gguf","size":8000000000},
                        {"rfilename":"m-Q4_K_M.gguf","size":4}]})");
  EXPECT_THAT(answer(model_options, "hub.test/a/b:Q8_0"),
              HasSubstr(R"([{"id":"hub.test/a/b:Q4_K_M","label":"Q4_K_M","size":4,"recommended":true,"fit":null},)"
                        R"({"id":"hub.test/a/b:Q8_0","label":"Q8_0","size":8000000000,"recommended":false,"fit":null},)"
                        R"({"id":"hub.test/a/b:F16","label":"F16","size":null,"recommended":false,"fit":null}])"));
}

TEST_F(ModelHubTest, WholeModelsAreLabelledByTheirQuantisation) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"README.md", "m-Q4_0.GGUF", "m-00001-of-00002.gguf", "mmproj-f16.gguf", "x/MMPROJ-f16.gguf"}, ""},
      {{"m-.gguf", "m-1234567890123.gguf", "m-a b.gguf", "m-123456789012.gguf"}, "123456789012* "},
      {{"m-IQ4_XS.gguf", "m-Q8_0.gguf", "m-q4_k_m.gguf", "m-Q4_K_S.gguf"}, "IQ4_XS Q8_0 q4_k_m* Q4_K_S "},
      {{"m-IQ3_M.gguf", "m-IQ4_XS.gguf"}, "IQ3_M* IQ4_XS "},
      {{"m-Q4_0.gguf", "x/m-Q4_0.gguf", "m-F16.gguf", "y/m-Q4_0.gguf"}, "Q4_0* F16 Q4_0* "},
      {{"llama-2-7b.Q4_K_M.gguf", "m-instruct.IQ3_XXS.gguf", "m-v0.2.bf16.gguf"}, "Q4_K_M* IQ3_XXS bf16 "},
      {{"Qwen2.5-7B-Q8_0.gguf", "m-1.5b.gguf", "m.q4-final.gguf", "m-v1.q4x.gguf"}, "Q8_0* 1.5b final v1.q4x "},
  };
  for (const auto& [files, labels] : cases) EXPECT_EQ(labels_for(files), labels) << files.front();
}

TEST_F(ModelHubTest, FreeSpaceIsMeasuredWhereTheModelsAreKept) {
  // Nothing is ever free in /proc, which tells it apart from the disk.
  ::setenv("OLLAMA_MODELS", "/proc", 1);
  EXPECT_EQ(run(model_options(hub, "phi4")).value().disk_free, 0U);
  ::setenv("OLLAMA_MODELS", (home / "missing").c_str(), 1);
  EXPECT_GT(run(ollama_disk_free()), 0U);
  fs::create_directory_symlink("/proc", home / ".ollama");
  EXPECT_EQ(run(ollama_disk_free()), 0U);
  ::unsetenv("HOME");
  EXPECT_EQ(run(ollama_disk_free()), std::nullopt);

  EXPECT_EQ(read_available_bytes("Filesystem\n/dev/a  9 4\t+5 44% /\n"), 5120U);
  for (const std::string column : {"", "+", "-", "-5", "5K", "18014398509481984", "99999999999999999999"})
    EXPECT_EQ(read_available_bytes("Filesystem\n/dev/a 9 4 " + column), std::nullopt) << column;
}

TEST_F(ModelHubTest, ABuiltInModelHasTheCardOfItsRepository) {
  serve(R"({"gguf":{"context_length":4096,"total":7615616512,"architecture":"qwen3"},"gated":false,"likes":2,
            "cardData":{"base_model":["a/b","c/d"],"license":"mit"},"downloads":9,"lastModified":"today"})",
        "# Hello \xff");
  EXPECT_EQ(answer(model_card, "qwen3:8b"),
            R"({"repo":"Qwen/Qwen3-8B","url":")" + hub.origin +
                R"(/Qwen/Qwen3-8B","architecture":"qwen3","params":"7.6B","context":4096,"license":"mit",)"
                R"("base":"a/b","downloads":9,"likes":2,"updated":"today","gated":false,)"
                R"("readme":[{"kind":"head","text":"Hello )"
                "\uFFFD\"}]}");
  EXPECT_THAT(targets(), ElementsAre("/api/models/Qwen/Qwen3-8B", "/Qwen/Qwen3-8B/raw/main/README.md"));
}

TEST_F(ModelHubTest, ACardMakesDoWithWhatIsPublished) {
  for (const auto& [record, part] : {std::pair{"{}", R"("gated":true,"readme":[])"},
                                     {R"({"gated":"manual","gguf":null})", R"("gated":true)"},
                                     {R"({"cardData":{"base_model":"a/b"}})", R"("base":"a/b")"},
                                     {R"({"cardData":{"base_model":[]}})", R"("base":null)"},
                                     {R"({"cardData":{"base_model":{"a":"b"}}})", R"("base":null)"},
                                     {R"({"gguf":{"total":999999}})", R"("params":null)"},
                                     {R"({"gguf":{"total":10000000000}})", R"("params":"10B")"},
                                     {R"({"gguf":{"total":70553706496}})", R"("params":"71B")"}}) {
    serve(record);
    EXPECT_THAT(answer(model_card, "hub.test/a/b"), HasSubstr(part)) << record;
  }
}

TEST(HubMirror, OnlyAnHttpsAddressOrAPlainOneOnLoopbackReplacesTheHub) {
  const ModelHub deployed{.origin = "https://hub.example", .prefix = "hub.test/"};
  for (const auto& [mirror, origin] :
       {std::pair<std::optional<std::string>, std::string>{std::nullopt, "https://hub.example"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"http://127.1/", "http://127.0.0.1"},
        {"http://localhost:9", "http://localhost:9"},
        {"http://[::1]:9", "http://[::1]:9"},
        {"http://mirror.example", "https://hub.example"},
        {"http://128.0.0.1", "https://hub.example"},
        {"http://127.0.0.1.example", "https://hub.example"},
        {"https://mirror.example/hub//", "https://mirror.example/hub"},
        {"file:///etc", "https://hub.example"},
        {"mirror.example", "https://hub.example"},
        {"https://name:secret@mirror.example", "https://hub.example"}}) {
    const auto hub = hub_with_mirror(deployed, mirror);
    EXPECT_EQ(hub.origin, origin) << mirror.value_or("none");
    EXPECT_EQ(hub.prefix, "hub.test/");
  }
}

}  // namespace
}  // namespace korvi
