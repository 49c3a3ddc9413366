// Ollama and its models, through its HTTP interface.
import { askVersion, findProgram } from "./programs.mjs";
import { isCount, isObject, membersOf, textOrNull } from "./shapes.mjs";

/** Reads OLLAMA_HOST as Ollama does: the scheme, the host and the port may each be left out. */
export function ollamaEndpoint(setting = "") {
  const [, scheme, host, port, path = ""] =
    setting.trim().match(/^(https?:\/\/)?(\[.*\]|[^:/]*)(?::(\d+))?(\/.*)?$/) ?? [];
  // The variable also tells the server where to listen, so it may say "every address".
  const reachable = !host || host === "0.0.0.0" ? "127.0.0.1" : host.replace("[::]", "[::1]");
  const portPart = port ? `:${port}` : scheme ? "" : ":11434";
  return `${scheme ?? "http://"}${reachable}${portPart}${path.replace(/\/+$/, "")}`;
}

/** @type {(url: string, limitMs: number) => Promise<Record<string, unknown>>} */
async function get(url, limitMs) {
  try {
    const response = await fetch(url, { signal: AbortSignal.timeout(limitMs), redirect: "error" });
    return membersOf(await response.text());
  } catch {
    return {};
  }
}

/** @param {unknown} model */
function describeModel(model) {
  if (!isObject(model) || !textOrNull(model.name)) return [];
  const details = isObject(model.details) ? model.details : {};
  return {
    name: model.name,
    size: isCount(model.size) ? model.size : null,
    parameters: textOrNull(details.parameter_size),
    quantization: textOrNull(details.quantization_level),
    family: textOrNull(details.family),
  };
}

/**
 * Null when it neither answers nor is installed.
 * @param {import("./programs.mjs").Search} search
 */
export async function findOllama(search) {
  const endpoint = ollamaEndpoint(search.env.OLLAMA_HOST);
  const bin = findProgram("ollama", search);
  const [{ models }, { version }] = await Promise.all([
    get(`${endpoint}/api/tags`, search.limitMs),
    get(`${endpoint}/api/version`, search.limitMs),
  ]);
  const running = Array.isArray(models);
  if (!running && !bin) return null;

  const modelInfo = running ? models.flatMap(describeModel) : [];
  return {
    id: "ollama",
    displayName: "Ollama",
    version: textOrNull(version) ?? (bin ? await askVersion(bin, search) : null),
    costClass: "user-hardware",
    authenticated: true, // there is nothing to sign in to
    models: modelInfo.map(({ name }) => name),
    choosesModel: true,
    modelInfo,
    endpoint,
    bin,
    running,
  };
}
