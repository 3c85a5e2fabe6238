//! A fan whose control endpoint names its protocol by a path into a module of the crate.

mod proto;

pub use proto::Commands;

#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(crate::proto::Commands)]
    #[kestrion_endpoint_server]
    pub control: KestrionEndpoint,
}
