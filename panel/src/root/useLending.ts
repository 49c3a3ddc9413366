// The skills and service connections that the person can lend to apps.
import { useCallback, useEffect, useState } from "preact/hooks";
import type { LendingProps } from "../lending/props.ts";
import type { Lending } from "../lib/lending.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import type { Bridge } from "./bridge.ts";
import type { Calls } from "./useCalls.ts";
import { recordsOf } from "./workerAnswers.ts";

async function readLending(bridge: Bridge): Promise<Lending> {
  const [skills, services] = await Promise.all([bridge.invoke("skills_list"), bridge.invoke("connections_list")]);
  return {
    skills: recordsOf(skills?.skills),
    claude: recordsOf(skills?.claude),
    connections: recordsOf(services?.connections),
    catalogue: recordsOf(services?.catalogue),
  };
}

export function useLending(bridge: Bridge, calls: Calls) {
  const [lending, setLending] = useState<Lending | null>(null);
  const [connecting, setConnecting] = useState<string | null>(null);
  const [lendingError, setLendingError] = useState<string | null>(null);

  const loadLending = useCallback(() => void readLending(bridge).then(setLending, () => setLending(null)), [bridge]);
  useEffect(loadLending, [loadLending]);
  useWindowEvent("korvi-window-back", loadLending);

  async function change(action: () => Promise<unknown>) {
    calls.setError(null);
    setLendingError(null);
    await action().catch((refusal) => setLendingError(String(refusal)));
    loadLending();
  }
  const changeBusily = (action: () => Promise<unknown>) => change(() => calls.whileBusy(action));

  const props: LendingProps = {
    lending,
    connecting,
    lendingError,
    onImportSkill: (name) => changeBusily(() => bridge.invoke("skills_import", name ? { name } : {})),
    onRemoveSkill: (name) => changeBusily(() => bridge.invoke("skills_remove", { name })),
    onSignOutConnection: (id) => changeBusily(() => bridge.invoke("connections_disconnect", { id })),
    // A sign-in in the browser can take minutes: the panel stays usable, and a second one may start meanwhile.
    async onConnect(service) {
      setConnecting(service);
      await change(() => bridge.invoke("connections_connect", { service }));
      setConnecting((latest) => (latest === service ? null : latest));
    },
  };
  return { props, reload: loadLending };
}
