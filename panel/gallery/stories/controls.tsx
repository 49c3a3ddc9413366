import { useState } from "preact/hooks";
import { RuntimeSetupSheet } from "../../src/ais/RuntimeSetupSheet.tsx";
import { type AiView, missingAis } from "../../src/lib/ais.ts";
import { BlankState } from "../../src/ui/BlankState.tsx";
import { ChipTabs } from "../../src/ui/ChipTabs.tsx";
import { CopyButton } from "../../src/ui/CopyButton.tsx";
import { FolderIcon, GearIcon, PlusIcon, SignOutIcon } from "../../src/ui/icons.tsx";
import type { Profile } from "../../src/ui/MenuItems.tsx";
import { Modal } from "../../src/ui/Modal.tsx";
import { PickerMenu } from "../../src/ui/PickerMenu.tsx";
import { DisconnectedScreen } from "../../src/window/DisconnectedScreen.tsx";
import { SignOutSheet } from "../../src/window/SignOutSheet.tsx";
import { UpdateSheet } from "../../src/window/UpdateSheet.tsx";
import type { UpdateCheck } from "../../src/window/useUpdateCheck.ts";
import { sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

const none = () => {};
const tabs = ["All", "Apps", "Folders"].map((label) => ({ id: label, label }));
const actions = [
  { id: "settings", label: "Settings", icon: <GearIcon />, section: "Korvi", onPick: none },
  { id: "folders", label: "Folders", icon: <FolderIcon />, disabled: true, onPick: none },
  { id: "sign-out", label: "Sign out", icon: <SignOutIcon />, rule: true, danger: true, onPick: none },
];

function Page({ profile }: { profile?: Profile }) {
  const [open, setOpen] = useState(true);
  const [on, setOn] = useState("All");
  return (
    <div class="gallery-shelf" style={{ justifyContent: "space-between" }}>
      <ChipTabs id="kinds" label="Kinds" tabs={tabs} on={on} onPick={setOn} />
      <CopyButton what="codex login" />
      <PickerMenu label="More" actions={actions} open={open} onOpen={setOpen} profile={profile} />
      <BlankState
        icon={<FolderIcon />}
        title="No folders yet"
        body="Apps can only work in the folders that you add here."
        action={{ icon: <PlusIcon />, label: "Add a folder", onPick: none }}
      />
    </div>
  );
}

const setup = (facts: Partial<AiView>) => () =>
  missingAis(sampleStatus({ runtimes: [] }))
    .slice(0, 1)
    .map((ai) => (
      <RuntimeSetupSheet
        key={ai.id}
        ai={{ ...ai, ...facts }}
        onInstall={none}
        onSignIn={none}
        onOpenListing={none}
        onRecheck={none}
        onClose={none}
      />
    ));

const update = (check: UpdateCheck) => () => (
  <UpdateSheet check={check} version="0.1.47" onRestart={none} onRetry={none} onClose={none} />
);

export default {
  menu: () => <Page />,
  account: () => <Page profile={{ name: "Ada Lovelace", email: "augusta.ada.king@analytical-engines.example" }} />,
  modal: () => (
    <Modal
      title="Disconnect Fieldnotes?"
      detail="It stops using your AI until you pair it again."
      verb="Disconnect"
      working="Disconnecting…"
      keep="Keep"
      pose="attention"
      danger
      busy={false}
      onKeep={none}
      onConfirm={none}
    />
  ),
  "setup-install": setup({}),
  "setup-signin": setup({ installed: true, authenticated: false }),
  "setup-ready": setup({ installed: true, authenticated: true }),
  "sign-out": () => <SignOutSheet email="ada@example.com" busy={false} onSignOut={none} onClose={none} />,
  "update-checking": update({ at: "checking" }),
  "update-downloading": update({ at: "downloading", version: "0.2.0", done: 3145728, total: 10485760 }),
  "update-ready": update({ at: "ready", version: "0.2.0" }),
  "update-failed": update({ at: "failed", version: "0.2.0" }),
  disconnected: () => <DisconnectedScreen onSignIn={none} onDone={none} onQuit={none} />,
} satisfies Stories;
