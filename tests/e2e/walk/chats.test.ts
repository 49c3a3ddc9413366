import { walkFrom } from "../../support/walk.ts";

walkFrom(["button: Chats"]);
