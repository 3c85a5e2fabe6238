//! A fan that names a protocol of another crate by its path: the copy registered under the path is
//! not the published type's exact name.

#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(acme_proto::Commands)]
    #[kestrion_endpoint_server]
    pub control: KestrionEndpoint,
}
