// What the person can give paired apps: the store's listings of apps to pair, and the skills and service
// connections lent to them. The skills and connections added are lending.json, seeded from the scenario.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { basename, isAbsolute, join } from "node:path";
import { answer, refuse, say } from "./output.mjs";
import { readOptions, readWords, withState } from "./words.mjs";

const stateFile = "lending.json";

const seed = ({ lending }) => ({ skills: lending?.skills ?? [], connections: lending?.connections ?? [] });

/** Without a store of its own, the panel keeps the catalogue that it was built with. */
export function store({ store }, words) {
  readOptions(words);
  answer({ listings: store?.listings ?? [], sections: store?.sections ?? [] });
}

/** A skill folder as the worker would copy it: its SKILL.md says what it does. */
function skillInFolder(folder) {
  let text;
  try {
    text = readFileSync(join(folder, "SKILL.md"), "utf8");
  } catch {
    refuse("That folder has no SKILL.md, so it isn't a skill.");
  }
  const files = readdirSync(folder, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile());
  const bytes = files.reduce((sum, entry) => sum + statSync(join(entry.parentPath, entry.name)).size, 0);
  const field = (key) => text.match(new RegExp(`^${key}:\\s*(.*)$`, "m"))?.[1]?.trim();
  // As the program passes a skill's name back to remove it.
  const name = (field("name") ?? basename(folder)).toLowerCase().replace(/[^a-z0-9-]+/g, "-");
  return { name, description: field("description") ?? "", files: files.length, bytes };
}

function addSkill(state, nameOrFolder, { lending }) {
  const skill = isAbsolute(nameOrFolder)
    ? skillInFolder(nameOrFolder)
    : (lending?.claude?.find(({ name }) => name === nameOrFolder) ??
      refuse(`There's no Claude Code skill called ${nameOrFolder}.`));
  if (state.skills.some(({ name }) => name === skill.name)) refuse(`${skill.name} is added already.`);
  state.skills.push({ bytes: 0, ...skill });
  return { added: skill.name };
}

function removeSkill(state, name) {
  if (!state.skills.some((skill) => skill.name === name)) refuse(`There's no skill called ${name} here.`);
  state.skills = state.skills.filter((skill) => skill.name !== name);
  return { removed: name };
}

function listSkills(state, { lending }) {
  const added = new Set(state.skills.map(({ name }) => name));
  return { skills: state.skills, claude: (lending?.claude ?? []).filter(({ name }) => !added.has(name)) };
}

/** A server given by its address, which the person signs in to there. */
function serverAt(address) {
  let host;
  try {
    host = new URL(address).hostname;
  } catch {
    // Told below, as for a host without a dot.
  }
  if (!host?.includes(".")) refuse("That address doesn't lead to a server Korvi can reach.");
  return { id: host.replaceAll(".", "-"), name: host, url: address, tools: [] };
}

function serviceNamed(id, { lending, account }) {
  if (!id) refuse("Name a service to sign in to.");
  const service = lending?.catalogue?.find((known) => known.id === id) ?? refuse(`Korvi can't sign in to "${id}".`);
  if (!service.available) refuse(`${service.name} can't be connected yet.`);
  return { id, name: service.name, account: account?.email, tools: service.tools ?? [] };
}

function connect(state, service, scenario) {
  const connection = service.startsWith("https://") ? serverAt(service) : serviceNamed(service, scenario);
  if (state.connections.some(({ id }) => id === connection.id))
    refuse(`You're signed in to ${connection.name} already.`);
  // The real worker waits here for the sign-in in the browser; the program leaves this line out of a refusal.
  say(`Finish signing in to ${connection.name} in your browser.`);
  state.connections.push(connection);
  return { connected: connection.id };
}

function disconnect(state, id) {
  if (!state.connections.some((connection) => connection.id === id)) refuse("That connection isn't on this computer.");
  state.connections = state.connections.filter((connection) => connection.id !== id);
  return { disconnected: id };
}

const listConnections = (state, { lending }) => ({
  connections: state.connections,
  catalogue: lending?.catalogue ?? [],
});

/** A topic word: alone it lists, and with an action it changes one thing, which the next word names. */
const topic = (word, list, actions) => async (scenario, words) => {
  const reply = await withState(
    stateFile,
    () => seed(scenario),
    (state) => {
      if (words.length === 0) return list(state, scenario);
      const [action, what] = readWords(words, 2);
      if (!Object.hasOwn(actions, action)) refuse(`The scripted worker has no answer to "${word} ${action}".`);
      return actions[action](state, what, scenario);
    },
  );
  answer(reply);
};

export const skills = topic("skills", listSkills, { import: addSkill, remove: removeSkill });

export const connections = topic("connections", listConnections, { connect, disconnect });
