//! A fan that serves a protocol published by another App and reads that App's events.

use acme_proto::{Commands, Events};

#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    #[kestrion_endpoint_server]
    pub control: KestrionEndpoint,
}

pub fn watch(
    #[kestrion_endpoint_schema(Events)]
    events: KestrionEndpoint,
) {
}
