// The page's end of the bridge. The program wraps this in a function that is given `key`.
const channel = window.webkit.messageHandlers.korvi;
const handlers = new Map();
// A late event meant for the page before a reload must not find a handler here.
const page = crypto.getRandomValues(new Uint32Array(1))[0];
let listeners = 0;

async function invoke(name, args = {}) {
  const isBytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
  const call = isBytes ? { name } : { name, arguments: args ?? {} };
  try {
    return JSON.parse(await channel.postMessage(key + JSON.stringify(call)));
  } catch (refusal) {
    throw refusal.message;
  }
}

async function on(event, handler) {
  const listener = `${page}.${++listeners}`;
  handlers.set(listener, handler);
  await invoke("plugin:event|listen", { event, listener });
  return async () => {
    if (handlers.delete(listener)) await invoke("plugin:event|unlisten", { listener });
  };
}

Object.defineProperty(window, "korvi", { value: Object.freeze({ invoke, on }) });
Object.defineProperty(window, "korviDeliver", {
  value: (listener, payloads) => {
    for (const payload of JSON.parse(payloads)) handlers.get(listener)?.(payload);
  },
});
